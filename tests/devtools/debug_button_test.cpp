/*
 * Makes debug buttons of various kinds, taps them and checks what changed: the label, the saved
 * progress, the nuts or the room. A kind is a plain string given at creation. A button gets its
 * label, and for some kinds a new place at an edge of the screen, some frames after it is made, so
 * tests let those frames pass before they tap.
 */
#include "devtools/debug_button.h"

#include "core/remote.h"
#include "developer_room.h"
#include "progress/progress.h"
#include "progress/shop.h"

namespace tt {
namespace {

class DebugButtons : public DeveloperRoom {
protected:
    Ref<DebugButton> button(const std::string& kind, Vec2 at = {300, 300}) {
        const auto made = game.create<DebugButton>(at, {}, kind);
        // Five frames is how long a new button takes to set its label and place; a tap aimed
        // earlier could miss one that is about to move.
        player.wait(5);
        return made;
    }
    // Returns the live progress file, so a value set here is what a button reads when it is
    // tapped.
    SaveMap& save() { return game.state<Progress>().game_file; }
};

TEST_F(DebugButtons, ByDefaultFlipTheDragFruitFlagFromTheTopRightCorner) {
    const auto flag = game.create<DebugButton>({300, 300});
    player.wait(4);
    EXPECT_EQ(flag->label, "") << "the label comes five frames after creation";
    player.wait();
    EXPECT_EQ(flag->label, "mg_drag_fruits : 0");
    // The button leaves (300, 300) and lies flush with the edges: its centre is half its size from
    // the right and from the top.
    EXPECT_DOUBLE_EQ(flag->position.x, 1024 - flag->size().x / 2);
    EXPECT_DOUBLE_EQ(flag->position.y, flag->size().y / 2);
    player.tap(*flag);
    player.wait();
    EXPECT_EQ(flag->label, "mg_drag_fruits : 1");
    EXPECT_TRUE(game.state<Remote>().drag_fruit);
    player.tap(*flag);
    player.wait();
    EXPECT_EQ(flag->label, "mg_drag_fruits : 0");
}

TEST_F(DebugButtons, StepTheWaitingGameRound) {
    const auto waiting = button("zalipalka");
    std::vector<std::string> labels;
    for (int tap = 0; tap < 3; ++tap) {
        player.tap(*waiting);
        player.wait();
        labels.push_back(waiting->label);
    }
    // The value starts at 0, and the third tap wraps from 2 back to it.
    EXPECT_THAT(labels, testing::ElementsAre("zalipalka : 1", "zalipalka : 2", "zalipalka : 0"));
}

TEST_F(DebugButtons, KeepTheTreeStageWithinItsBoundsButAlwaysClearTheCounters) {
    // Each kind is tried at the end it cannot pass, 1 for minus and 10 for plus. The stage must
    // stay, yet both counters go to 0.
    for (const auto& [kind, stage] : {std::pair{"tree-", 1}, std::pair{"tree+", 10}}) {
        save().set("daily_watering_stage", stage);
        save().set("daily_watering_times_tree_watered_on_current_stage", 2);
        save().set("daily_watering_regular_can_used", 1);
        // Gives x = 230 for stage 1 and x = 500 for stage 10, away from the screen's edges, so a
        // button that moved would show.
        const auto tree = button(kind, {200 + 300.0 * stage / 10, 300});
        player.tap(*tree);
        player.wait();
        EXPECT_EQ(save()["daily_watering_stage"].whole(), stage) << kind;
        EXPECT_EQ(save()["daily_watering_times_tree_watered_on_current_stage"].whole(), 0) << kind;
        EXPECT_EQ(save()["daily_watering_regular_can_used"].whole(), 0) << kind;
        EXPECT_EQ(tree->position, tree->start_position) << "it stays where it was made";
        tree->destroy();
    }
}

TEST_F(DebugButtons, ChangeNutsThroughTheShopSoThatTheFileAgrees) {
    const auto gift = button("+200 nuts");
    const int nuts = game.state<Shop>().nuts_count();
    EXPECT_DOUBLE_EQ(gift->position.y, 512 - gift->size().y / 2) << "at the bottom";
    player.tap(*gift);
    player.wait();
    EXPECT_EQ(game.state<Shop>().nuts_count(), nuts + 200);
    // The shop's state alone is not enough: the new total must already be in the stored file one
    // frame after the tap.
    EXPECT_THAT(*game.storage.read("shops_data.json"), testing::HasSubstr(std::to_string(nuts + 200)));
    gift->destroy();
    const auto reset = button("reset all nuts");
    player.tap(*reset);
    player.wait();
    EXPECT_EQ(game.state<Shop>().nuts_count(), 0);
}

TEST_F(DebugButtons, ThePlayableStaysInTheRoomAndIsReported) {
    // Clears what the start of the room recorded, so the analytics below belong to the tap.
    player.forget_events();
    player.tap(*button("playable"));
    player.wait(seconds(1));
    EXPECT_EQ(player.room(), Room::empty_template);
    EXPECT_TRUE(player.take_faults().empty());
    EXPECT_THAT(player.analytics("playable_v2"),
                testing::ElementsAre(R"({"halvory":{"enter_playable":"quellan_tap_enter"}})"));
}

TEST_F(DebugButtons, LeadToTheirRoomsCarryingTheirNumbers) {
    const struct {
        std::string kind;
        int number_before;
        Room room;
        int number;
    } cases[] = {
        {"popit_iron", 15, Room::popit, 10},
        {"g13", -1, Room::clock, 0},
        {"g13", 7, Room::clock, 7},
        {"clock", 7, Room::clock, 3},
    };
    for (const auto& c : cases) {
        // The previous case ended in another room, so each one starts again from the empty room,
        // and the number is set after arriving there.
        player.enter(Room::empty_template);
        player.wait(seconds(1));
        game.state<Journey>().game_set = c.number_before;
        player.tap(*button(c.kind));
        EXPECT_TRUE(player.wait_for(c.room, seconds(5))) << c.kind;
        EXPECT_EQ(game.state<Journey>().game_set, c.number) << c.kind << " from " << c.number_before;
    }
}

TEST(DebugButtonInTheCafe, StaysWhereItWasMade) {
    Player player(Room::cafe, {}, {.options = {.game = {.developer = true}}});
    player.wait(seconds(1));
    const auto made = player.game().create<DebugButton>({300, 300}, {}, "rm_hub");
    // One frame more than the five after which a button takes its place, so a move would have
    // happened by now.
    player.wait(6);
    EXPECT_EQ(made->position, (Vec2{300, 300}));
    // Takes the faults without checking them; this test is about the position alone.
    player.take_faults();
}

}  // namespace
}  // namespace tt

/*
 * Plays the room with a tall and a short mushroom through a simulated player and checks the voice
 * lines, sounds and analytics that come out. Two tests finish both rounds by the hint hands, one
 * by tapping and one by dragging, with sound on and off; both go through play_by_hints, which
 * waits for a pair to open and follows the hands until it is gone. The last test taps by itself to
 * check that the tall one must come first, telling the two apart by their vertical scale.
 */
#include <gmock/gmock.h>

#include "core/hints/hands.h"
#include "levels/counting/common/harvest.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* drag_mode = R"({"mg_drag_fruits": 1})";

// Judges the pair by the one mushroom that find gives. With no mushroom in the room it is false,
// so it can be polled before a pair appears.
bool mushrooms_are_open(const Player& player) {
    const auto mushroom = player.game().find<Fruit>();
    return mushroom && mushroom->touch_enabled;
}

Ref<Fruit> mushroom_of_size(const Player& player, double scale) {
    for (const Ref<Fruit>& mushroom : player.game().all<Fruit>()) {
        if (equal(mushroom->scale.y, scale)) return mushroom;
    }
    return {};
}

// Plays both rounds as the hands show, and gives the picture of each round's pair, while it is loaded.
std::vector<const Sprite*> play_by_hints(Player& player) {
    std::vector<const Sprite*> kinds;
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(player.wait_until([&] { return mushrooms_are_open(player); }));
        const auto pair = player.game().all<Fruit>();
        // The lines below index both mushrooms, so another count ends the play here. A fatal gtest
        // assertion needs a void function, hence the recorded failure and the short list, which
        // the tapping test then rejects by its size.
        if (pair.size() != 2) {
            ADD_FAILURE() << pair.size() << " mushrooms";
            return kinds;
        }
        EXPECT_EQ(pair[0]->sprite(), pair[1]->sprite());
        kinds.push_back(pair[0]->sprite().get());
        // The round ends with the pair gone, so the next turn's wait cannot be met by the old
        // mushrooms.
        EXPECT_TRUE(player.follow_hints_until([&] { return !player.game().exists<Fruit>(); }));
    }
    EXPECT_TRUE(player.wait_for(Room::end_of_level, seconds(6)));
    return kinds;
}

TEST(TallAndShort, IsFinishedByTappingWhereTheHandsPointTallFirst) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::tall_and_short, {}, {.sound = sound, .options = {.seed = sound ? 5u : 6u}});
        if (!sound) {  // the squirrel points only while she is heard, and her silent words still chain
            EXPECT_TRUE(player.wait_until([&] { return mushrooms_are_open(player); }, seconds(1) + 30));
            EXPECT_FALSE(player.game().exists<TapHand>());
        }
        const auto kinds = play_by_hints(player);
        ASSERT_EQ(kinds.size(), 2u);
        EXPECT_NE(kinds[0], kinds[1]);

        EXPECT_THAT(player.seen("voice"), ElementsAre("cg_1_mushrooms_2", "cg_1_mushrooms_3", "cg_1_mushrooms_4",
                                                      "cg_1_mushrooms_5", StartsWith("gc_inspiration_"),
                                                      "cg_1_mushrooms_4", "cg_1_mushrooms_5", "cg_1_mushrooms_6"));
        EXPECT_THAT(player.analytics("count"), IsEmpty());
        const auto step = [](const std::string& words) { return R"({"level_4_mushrooms":)" + words + "}"; };
        const auto steps = player.analytics("counts_all_session");
        // Compares the first four reports and leaves the later ones open.
        EXPECT_THAT(
            std::vector(steps.begin(), steps.begin() + 4),
            ElementsAre(step(R"("enter")"), step(R"("show_mushrooms_1")"), step(R"({"tall_mushrooms_1":"right_tap"})"),
                        step(R"({"short_mushrooms_1":"right_tap"})")));
    }
}

TEST(TallAndShort, IsFinishedByDraggingAsTheHandsShow) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::tall_and_short, {},
                      {.sound = sound, .remote_values = drag_mode, .options = {.seed = sound ? 7u : 8u}});
        play_by_hints(player);
        EXPECT_THAT(player.seen("voice"), ElementsAre("new_fruits_1", StartsWith("gc_inspiration_"), "new_fruits_1",
                                                      StartsWith("gc_inspiration_")));
        // Two mushrooms in each of two rounds make 4; played by taps, the same list stays empty.
        EXPECT_EQ(player.analytics("count").size(), 4u);
    }
}

// The short one waits until the tall one is in the basket, also while it flies there.
TEST(TallAndShort, TheShortOneIsRefusedUntilTheTallOneHasLanded) {
    Player player(Room::tall_and_short);
    ASSERT_TRUE(player.wait_until([&] { return mushrooms_are_open(player); }));
    const Ref<Fruit> tall = mushroom_of_size(player, 0.6);
    const Ref<Fruit> short_one = mushroom_of_size(player, 0.4);
    ASSERT_TRUE(tall && short_one);
    // Drops what was reported so far, so that the exact list at the end holds the four taps below
    // and nothing earlier.
    player.forget_events();

    player.tap(*short_one);
    player.wait(20);
    EXPECT_EQ(player.game().count<Fruit>(), 2);
    player.tap(*tall);
    player.wait(5);
    player.tap(*short_one);
    player.wait(5);
    EXPECT_TRUE(tall->on_path());
    EXPECT_FALSE(short_one->on_path());
    // The Ref turns false once its mushroom no longer exists, which is how the test sees the
    // landing.
    ASSERT_TRUE(player.wait_until([&] { return !tall; }));
    player.tap(*short_one);
    player.wait(5);
    EXPECT_TRUE(short_one->on_path());

    EXPECT_THAT(player.seen("sound"), testing::IsSupersetOf({"btn_fail", "btn_succes"}));
    const auto step = [](const std::string& words) { return R"({"level_4_mushrooms":)" + words + "}"; };
    // Both refused taps were on the short one, yet they are reported under the tall one, which was
    // due at the time.
    EXPECT_THAT(player.analytics("counts_all_session"),
                ElementsAre(step(R"({"tall_mushrooms_1":"fail_tap"})"), step(R"({"tall_mushrooms_1":"right_tap"})"),
                            step(R"({"tall_mushrooms_1":"fail_tap"})"), step(R"({"short_mushrooms_1":"right_tap"})")));
}

}  // namespace
}  // namespace tt

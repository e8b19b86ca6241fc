/*
 * Drives the baked route rooms through a simulated player and checks what the collision grid,
 * navigator, quest control and recorded voices and sounds show afterwards. The fixture enters a
 * room either as a first play or with the tutorial marked as passed, then writes the squirrel's
 * position and waits for the triggers to react. Steps of the quest build on one another: the lever
 * opens the crossing, the key follows it, and the entrance answers once the key is held. A
 * separate group at the end checks that quest rooms switch the developer aids off.
 */
#include <gmock/gmock.h>

#include "levels/quest/common/collision_grid.h"
#include "levels/quest/common/navigator.h"
#include "levels/quest/common/quest_control.h"
#include "levels/quest/world/world_objects.h"
#include "progress/progress.h"
#include "support/player.h"

// The quest's world objects and its controller in the baked route rooms. These tests put the squirrel where each
// object wants her, as walking there would; the play-through that walks her by the joystick is the route's own test.
namespace tt {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* tutorial_passed = "rogalik_tutorial_passed";

class QuestWorld : public testing::Test {
protected:
    void enter(Room route, bool played_before) {
        // The mark has to be in the progress before the room is entered, because the controller
        // already shows its tutorial state straight after the first wait.
        if (played_before) player.game().state<Progress>().game_file.store(tutorial_passed, 1);
        player.enter(route);
        player.wait();
    }

    Game& game() { return player.game(); }
    Ref<QuestControl> control() { return game().find<QuestControl>(); }
    Ref<Navigator> navigator() { return game().find<Navigator>(); }

    // Sets her down there, and lets the camera follow and the triggers look.
    void put_squirrel(Vec2 at, double frames = seconds(1)) {
        // Writing the position skips the ground between, so triggers on the way are not touched; a
        // test that needs an earlier step must stop there itself.
        game().find<QuestSquirrel>()->position = at;
        player.wait(frames);
    }

    // True when no joystick area refuses touches. Parts that are not areas are ignored, and a room
    // without areas also gives true, so the tests pair this with a moment when it must be false.
    bool areas_take_touches() {
        bool taking = true;
        game().each<JoystickPart>(
            [&](JoystickPart& part) { taking = taking && (!part.is_area() || part.takes_touches()); });
        return taking;
    }

    Player player;
};

TEST_F(QuestWorld, AFirstPlayTeachesWalkingWithInputLockedUntilTheFirstVoiceHasEnded) {
    enter(Room::quest_route_1, false);
    EXPECT_TRUE(control()->in_tutorial());
    EXPECT_FALSE(areas_take_touches());
    EXPECT_THAT(player.seen("voice"), Contains("g_roguelike_train_1"));
    // The demonstration's appearance marks the end of the first voice; the second voice and the
    // unlocked areas are checked at that same moment.
    ASSERT_TRUE(player.wait_until([&] { return game().exists<JoystickDemonstration>(); }));
    EXPECT_THAT(player.seen("voice"), Contains("g_roguelike_train_2"));
    EXPECT_TRUE(areas_take_touches());
}

TEST_F(QuestWorld, ALaterPlayStartsAtOnceWithTheArrowAlongThePath) {
    enter(Room::quest_route_1, true);
    EXPECT_FALSE(control()->in_tutorial());
    EXPECT_TRUE(areas_take_touches());
    // The extra second gives a tutorial voice that starts late the chance to show up before its
    // absence is checked.
    player.wait(seconds(1));
    EXPECT_THAT(player.seen("voice"), Not(Contains("g_roguelike_train_1")));
    EXPECT_TRUE(navigator()->draw_direction);
    EXPECT_DOUBLE_EQ(navigator()->arrow_target_direction, 0);  // east, along row 3
    EXPECT_EQ(navigator()->target_tile, (Cell{14, 2}));
}

TEST_F(QuestWorld, TheLeverLowersTheBridgeWhichOpensTheCrossingAndLeadsOnToTheKey) {
    enter(Room::quest_route_1, true);
    EXPECT_NE(collision_at(game(), {15, 3}), 0);
    // Two frames instead of the default second, so that the lever's short action animation is not
    // over before the wait below starts looking for it.
    put_squirrel({1859, 450}, 2);
    ASSERT_TRUE(player.wait_until([&] { return game().find<Lever>()->animation() == "action"; }, seconds(1)));
    EXPECT_FALSE(navigator()->draw_direction);
    const Ref<Bridge> bridge = game().find<Bridge>();
    ASSERT_TRUE(player.wait_until([&] { return bridge->animation() == "idle_2"; }, seconds(5)));
    EXPECT_EQ(collision_at(game(), {15, 3}), 0);
    EXPECT_EQ(control()->objective_index(), 1);
    EXPECT_EQ(navigator()->target_tile, (Cell{22, 2}));
    EXPECT_THAT(player.seen("voice"), Contains("g_roguelike_train_4"));
    EXPECT_THAT(player.seen("sound"), testing::IsSupersetOf({"ln_quest_4", "ln_quest_5"}));
    // The arrow is hidden while the lever works; one frame more than the navigator's update time
    // lets it find the path to the new target first.
    player.wait(Navigator::path_update_time + 1);
    EXPECT_TRUE(navigator()->draw_direction);
}

TEST_F(QuestWorld, AOneWayZoneClosesItsTwoCellsBehindHerOnce) {
    enter(Room::quest_route_1, true);
    // Counted before she arrives, since the switcher that fires disappears: one fewer remains and
    // the two cells stay closed behind her.
    const int zones = game().count<CollisionSwitcher>();
    EXPECT_EQ(collision_at(game(), {16, 3}), 0);
    put_squirrel({2314, 441});
    EXPECT_NE(collision_at(game(), {16, 2}), 0);
    EXPECT_NE(collision_at(game(), {16, 3}), 0);
    EXPECT_EQ(game().count<CollisionSwitcher>(), zones - 1);
}

TEST_F(QuestWorld, TheEntranceWaitsForAKeyAndThenLeadsIntoTheDungeon) {
    enter(Room::quest_route_1, true);
    const Ref<DungeonEntrance> entrance = game().find<DungeonEntrance>();
    // Two full seconds on the entrance without a key show that standing there is not enough.
    put_squirrel({3392, 448}, seconds(2));
    EXPECT_FALSE(entrance->triggered());
    EXPECT_EQ(player.room(), Room::quest_route_1);

    // Four seconds cover the lever and the bridge, moving the objective from 0 to 1; the key then
    // moves it to 2. Without the first step the later ones would prove nothing, hence the
    // assertion.
    put_squirrel({1859, 450}, seconds(4));
    ASSERT_EQ(control()->objective_index(), 1);
    put_squirrel({2834, 420});
    ASSERT_TRUE(player.wait_until(
        [&] {
            // The key counts as collected when some quest item has come to rest, not when she
            // touches it.
            bool rests = false;
            game().each<QuestItem>([&](QuestItem& item) { rests = rests || item.resting(); });
            return rests;
        },
        seconds(5)));
    EXPECT_EQ(control()->objective_index(), 2);
    put_squirrel({3392, 448}, 2);
    ASSERT_TRUE(player.wait_for(Room::quest_dungeon_1, seconds(20)));
    EXPECT_THAT(player.seen("voice"), Contains("g_roguelike_quest_9"));
    EXPECT_THAT(player.seen("sound"), testing::IsSupersetOf({"ln_quest_6", "ln_quest_7"}));
}

TEST_F(QuestWorld, BackFromTheDungeonTheChestIsTheLastObjectiveAndOpeningItEndsTheLevel) {
    for (const bool played_before : {false, true}) {
        SCOPED_TRACE(played_before ? "a later play" : "a first play");
        // Each pass has a player of its own, so progress from the first play cannot reach the
        // later one. The fixture's player stays unused here.
        Player back;
        if (played_before) back.game().state<Progress>().game_file.store(tutorial_passed, 1);
        back.enter(Room::quest_dungeon_1);
        back.wait();
        // Coming from the dungeon is what makes this a return visit: the tutorial stays off even
        // in the pass where it was never marked as passed.
        back.enter(Room::quest_route_1);
        back.wait();
        Game& game = back.game();
        const Ref<QuestControl> control = game.find<QuestControl>();
        EXPECT_FALSE(control->in_tutorial());
        EXPECT_EQ(game.find<QuestSquirrel>()->position, (Vec2{2830, 3250}));
        ASSERT_EQ(control->objectives().size(), 1u);
        EXPECT_EQ(game.find<Navigator>()->target_tile, (Cell{30, 25}));
        EXPECT_THAT(back.seen("voice"), Contains("g_roguelike_quest_11"));
        EXPECT_FALSE(game.exists<Lever>() || game.exists<DungeonEntrance>());

        game.find<QuestSquirrel>()->position = {3780, 3264};
        ASSERT_TRUE(back.wait_for(Room::end_of_level, seconds(30)));
        EXPECT_THAT(back.seen("voice"), testing::IsSupersetOf({"g_roguelike_other_3", "g_roguelike_other_4"}));
        // The first pass is the telling one: nothing in the test stored the mark there, so the
        // game must have done so.
        EXPECT_TRUE(game.state<Progress>().game_file.has(tutorial_passed));
    }
}

TEST_F(QuestWorld, AnObjectiveOffScreenIsShownByACameraTourThatComesBack) {
    enter(Room::quest_route_1, true);
    control()->hint_objective_now();
    player.wait(2);
    EXPECT_FALSE(areas_take_touches());
    ASSERT_TRUE(player.wait_until([&] { return game().view.contains({1859, 366}); }, seconds(5)));
    // Touches coming back mark the end of the tour, so the view is compared with her position
    // after that and not while the camera is still travelling.
    ASSERT_TRUE(player.wait_until([&] { return areas_take_touches(); }, seconds(10)));
    EXPECT_TRUE(game().view.contains(game().find<QuestSquirrel>()->position));
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

// In the developers' build the aids show outside the quest; entering it leaves them and the keys off.
TEST(QuestDeveloperAids, AreSwitchedOffByEnteringARouteOrADungeon) {
    for (const Room room : {Room::quest_route_1, Room::quest_dungeon_1}) {
        Player player({.options = {.game = {.window = {1024, 512}, .platform = Os::other, .developer = true}}});
        EXPECT_TRUE(player.game().developer_aids());
        player.enter(room);
        player.wait();
        EXPECT_FALSE(player.game().developer_aids());
        EXPECT_TRUE(player.game().input.has_keyboard) << "the developer keeps the keys that switch them on again";
        ASSERT_NE(player.game().rooms.map(), nullptr);
        EXPECT_FALSE(player.game().rooms.map()->layer("collision").visible);
        // Set after entering, so it is not undone by the switch-off on entry; the collision layer
        // follows by the next wait.
        player.game().set_developer_aids(true);
        player.wait();
        EXPECT_TRUE(player.game().rooms.map()->layer("collision").visible) << "a developer may still turn them on";
    }
}

}  // namespace
}  // namespace tt

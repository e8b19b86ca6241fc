/*
 * Sends the squirrel through the dark dungeons and checks the way out, the hints, the torches and
 * the reports about turns. DungeonPlayer enters by way of a route and clears the recorded events,
 * so that each test sees only what the dungeon itself produced. Whole walks are steered by
 * ArrowFollower, which reads the arrow on the screen; the narrower tests place the squirrel
 * directly or push the stick themselves.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "levels/quest/dungeon/darkness.h"
#include "levels/quest/dungeon/dungeon.h"
#include "levels/quest/hero/squirrel.h"
#include "levels/quest/world/objective_hint.h"
#include "progress/progress.h"
#include "support/arrow_follower.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Into a dungeon through its route, as the route's lock would lead there.
struct DungeonPlayer : Player {
    explicit DungeonPlayer(PlayerSetup setup = {}, bool played_before = false, Room route = Room::quest_route_1,
                           Room dungeon = Room::quest_dungeon_1)
        : Player(std::move(setup)) {
        // Has to be stored before the rooms are entered, since it decides whether the dungeon
        // treats this as a first or a later play.
        if (played_before) game().state<Progress>().game_file.store("rogalik_tutorial_passed", 1);
        enter(route);
        wait(seconds(1));
        // Without this, voices and reports from the second spent in the route would mix with those
        // of the dungeon.
        forget_events();
        enter(dungeon);
        // Tests dereference the squirrel straight away, so the constructor does not finish its
        // work until she exists or the wait runs out.
        EXPECT_TRUE(wait_until([&] { return game().exists<DungeonSquirrel>(); }));
    }

    std::vector<std::string> labyrinth_reports() const {
        std::vector<std::string> found;
        for (const std::string& report : analytics("all_numbers_hidden_nuts")) {
            // The search uses the spelling found in the reports. Other reports under the same
            // event are dropped and the order is kept.
            if (report.find("labirinth") != std::string::npos) found.push_back(report);
        }
        return found;
    }
};

TEST(QuestDungeon, FollowingTheArrowThroughTheDarkLeadsOutAndBackToTheRoute) {
    for (const bool sound : {true, false}) {
        for (const bool played_before : {false, true}) {
            SCOPED_TRACE(testing::Message() << (sound ? "sound on, " : "sound off, ")
                                            << (played_before ? "a later play" : "the first play"));
            DungeonPlayer player({.sound = sound}, played_before);
            ArrowFollower child(player);
            ASSERT_TRUE(child.walk_until([&] { return player.room() == Room::quest_route_1; }, seconds(90)));
            EXPECT_THAT(player.seen("voice"), Contains("g_roguelike_quest_10"));
            EXPECT_THAT(player.seen("sound"), Contains("ln_quest_8"));
            const auto reports = player.labyrinth_reports();
            for (const char* step : {"1_enter", "2_start_moving", "4_turn_1_passed", "4_turn_2_passed",
                                     "4_turn_3_passed", "103_exit_success"}) {
                // Only the presence of each step is checked, not the order in which they came.
                EXPECT_THAT(reports, Contains(HasSubstr(step)));
            }
            // Following the arrow must never lead back over a turn already passed.
            EXPECT_THAT(reports, Not(Contains(HasSubstr("5_turn_passed_back"))));
        }
    }
}

TEST(QuestDungeon, TheSecondDungeonLeadsOutToRouteTwo) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        DungeonPlayer player({.sound = sound}, false, Room::quest_route_2, Room::quest_dungeon_2);
        ArrowFollower child(player);
        ASSERT_TRUE(child.walk_until([&] { return player.room() == Room::quest_route_2; }, seconds(90)));
        // This is a first play too, yet the line about the way out belongs to the first dungeon
        // alone.
        EXPECT_THAT(player.seen("voice"), Not(Contains("g_roguelike_quest_10")));
    }
}

TEST(QuestDungeon, TheFirstPlayShowsTheWayOutASecondAfterEnteringAndALaterOneOnlySpeaks) {
    DungeonPlayer first;
    EXPECT_FALSE(first.game().exists<ObjectiveHint>());
    EXPECT_THAT(first.seen("voice"), Not(Contains("g_roguelike_quest_10")));
    // The extra 0.2 seconds leave room for the hint to appear after its one-second delay.
    ASSERT_TRUE(first.wait_until([&] { return first.game().exists<ObjectiveHint>(); }, seconds(1.2)));
    EXPECT_THAT(first.seen("voice"), Contains("g_roguelike_quest_10"));
    // It comes back every 30 seconds, waiting while a joystick demonstration shows.
    first.wait(seconds(45));
    // The first comes about 1 second in and the second about 31, or somewhat later if a
    // demonstration holds it up. The wait ends near 46, before a third could be due at about 61.
    EXPECT_EQ(std::ranges::count(first.seen("voice"), "g_roguelike_quest_10"), 2);

    DungeonPlayer later({}, true);
    later.wait();
    EXPECT_THAT(later.seen("voice"), Contains("g_roguelike_quest_10"));
    // 35 seconds is longer than one 30-second interval, so a repeated hint would have been caught.
    EXPECT_FALSE(later.wait_until([&] { return later.game().exists<ObjectiveHint>(); }, seconds(35)));
}

TEST(QuestDungeon, OnlyTorchesNearTheCameraBurnAndTheyLightUpAsSheComes) {
    DungeonPlayer player({}, true);
    Game& game = player.game();
    const auto burning = [&] {
        std::vector<Vec2> lit;
        game.each<DungeonTorch>([&](const DungeonTorch& torch) {
            if (torch.visible) lit.push_back(torch.position);
        });
        return lit;
    };
    // From the start the way out's torch is 1394 from the camera, the first turn's 1056; near the way out, 1330.
    const Vec2 exit_torch{1152, 1920};
    // Together these distances mean that the limit for burning must lie between 1056 and 1330 for
    // the test to hold.
    const Vec2 first_turn_torch{480, 556};
    // As the room starts, before the first test.
    EXPECT_THAT(burning(), Contains(first_turn_torch));
    EXPECT_THAT(burning(), Not(Contains(exit_torch)));
    player.wait(seconds(1));
    EXPECT_THAT(burning(), Not(Contains(exit_torch)));
    EXPECT_THAT(burning(), Contains(first_turn_torch));
    // This is 64 to the right of the exit torch and 220 above it, about 229 away, while the first
    // turn is left far behind.
    game.find<DungeonSquirrel>()->place_at({1216, 1700});
    // The camera has to catch up with her and the torches have to be tested again before the
    // result can change.
    player.wait(seconds(2));
    EXPECT_THAT(burning(), Contains(exit_torch));
    EXPECT_THAT(burning(), Not(Contains(first_turn_torch)));
}

TEST(QuestDungeon, EachTorchHangsOnTheWallThatItsMapNames) {
    DungeonPlayer player({}, true);
    const auto torch_at = [&](Vec2 at) {
        const DungeonTorch* found = nullptr;
        player.game().each<DungeonTorch>([&](const DungeonTorch& torch) {
            // Positions are compared exactly, so a torch that is moved on the map gives null here
            // and stops the test at the ASSERT.
            if (torch.position == at) found = &torch;
        });
        return found;
    };
    const DungeonTorch* left = torch_at({480, 556});
    const DungeonTorch* right = torch_at({673, 868});
    const DungeonTorch* back = torch_at({976, 1085});
    ASSERT_TRUE(left && right && back);
    // The left wall uses the right wall's skeleton mirrored by a negative x scale; the back wall
    // has a skeleton of its own and is not mirrored.
    EXPECT_LT(left->scale.x, 0);
    EXPECT_GT(right->scale.x, 0);
    EXPECT_EQ(left->sprite()->skeleton(), right->sprite()->skeleton());
    EXPECT_NE(back->sprite()->skeleton(), right->sprite()->skeleton());
    EXPECT_GT(back->scale.x, 0);
}

TEST(QuestDungeon, GoingBackOverATurnIsReportedAndForwardAgainTooEachTime) {
    DungeonPlayer player({}, true);
    Game& game = player.game();
    const auto squirrel = game.find<DungeonSquirrel>();
    // Just above the first turn's line at y 680, so that her steps of 10 land on it: a step that ends on the line
    // crosses it.
    squirrel->place_at({576, 650});
    player.wait(seconds(2));
    const auto walk = [&](double down, double until_y) {
        player.playtest().down(0, game.view.top_left() + Vec2{150, 330});
        player.wait();
        // The limit of three seconds ends the walk if she is blocked; the count of turns below
        // then shows the failure.
        for (int frame = 0; frame < seconds(3); ++frame) {
            // The view can move along with her, so the thumb's place is worked out anew on each
            // frame to stay put on the screen. A positive value pushes down, towards larger y.
            player.playtest().move(0, game.view.top_left() + Vec2{150, 330 + 60 * down});
            player.wait();
            if (down > 0 ? squirrel->position.y > until_y : squirrel->position.y < until_y) break;
        }
        player.playtest().up(0);
        player.wait(seconds(3));
    };
    // The three walks cross the line at 680 down, up and down again, each ending at least 40
    // beyond it, so she is clearly on the other side before she turns round.
    walk(1, 720);
    walk(-1, 640);
    walk(1, 720);
    const auto reports = player.labyrinth_reports();
    std::vector<std::string> turns;
    for (const std::string& report : reports) {
        if (report.find("turn") != std::string::npos) turns.push_back(report);
    }
    // Stops here on a wrong count, as the checks below index all three entries.
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_THAT(turns[0], HasSubstr("4_turn_1_passed"));
    EXPECT_THAT(turns[1], HasSubstr("\"5_turn_passed_back\":\"1\""));
    EXPECT_THAT(turns[2], HasSubstr("4_turn_1_passed"));
}

}  // namespace
}  // namespace tt

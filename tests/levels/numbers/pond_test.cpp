/*
 * Checks the choice of waypoints by itself, then plays number 14's rescue in its room. The trail
 * tests call route_over directly and compare the indices it returns. The room tests aim their taps
 * at the positions of live instances, let frames pass, and judge the result by the analytics in
 * the order sent and by the voices and sounds seen. A live TapZone marks a place where the number
 * lies hidden.
 */
#include <gmock/gmock.h>

#include "levels/numbers/pond/route.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The quotes are added here, so the name is a bare word: step("enter") gives
// {"number_14":{"rescue":"enter"}}.
std::string step(const std::string& name) { return R"({"number_14":{"rescue":")" + name + "\"}}"; }

constexpr double reach = 50;
constexpr Vec2 by_the_bag{945, 455};

TEST(PondTrail, RoutesTakeTheWaypointNearestTheGoalWithinReach) {
    EXPECT_THAT(route_over(pond_trail(), {575, 190}, by_the_bag, reach),
                ElementsAre(1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16));
    // The start is 8 and 32 away from the goal, about 33 in all and so already within reach, and
    // the route stays empty.
    EXPECT_THAT(route_over(pond_trail(), {937, 423}, by_the_bag, reach), IsEmpty());
    EXPECT_THAT(route_over(pond_trail(), {703, 304}, {363, 391}, reach),
                ElementsAre(48, 47, 46, 45, 44, 22, 23, 24, 25, 26));
}

TEST(PondTrail, AnEqualTieGoesToTheWaypointListedLastAndNoneIsUsedTwice) {
    // Both points lie 10 from the start and about 36.1 from the goal, so the order in the list
    // decides. From the winner the other is about 14.1 away, beyond the reach of 12, and the route
    // ends after one step.
    EXPECT_THAT(route_over({{10, 0}, {0, 10}}, {}, {30, 30}, 12), ElementsAre(1));
    EXPECT_THAT(route_over({{0, 10}, {10, 0}}, {}, {30, 30}, 12), ElementsAre(1));
    // Standing on waypoint 0, its distance is 0, so the route would never end if a waypoint could
    // be taken again.
    EXPECT_THAT(route_over({{10, 0}}, {}, {100, 0}, 12), ElementsAre(0));  // and then nothing is left in reach
}

std::vector<Vec2> sleeping_places(const Player& player) {
    std::vector<Vec2> places;
    for (const auto& zone : player.instances("TapZone")) places.push_back(zone->position);
    return places;
}

TEST(Pond, TheHintsAloneFindItTwiceInThreePlacesAndSendItToTheBag) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::rescue_14, 14, {.sound = sound});
        std::vector<Vec2> hid_at;
        ASSERT_TRUE(player.follow_hints_until([&] {
            for (const Vec2 place : sleeping_places(player)) {
                // The condition runs over and over while the hints are followed, so a place is
                // noted when it differs from the last one. A return to an earlier place would be
                // noted as well, and then the count or the comparisons below would fail.
                if (hid_at.empty() || hid_at.back() != place) hid_at.push_back(place);
            }
            return player.room() == Room::bathroom;
        }));
        ASSERT_EQ(hid_at.size(), 3u);
        EXPECT_NE(hid_at[0], hid_at[1]);
        EXPECT_NE(hid_at[1], hid_at[2]);
        EXPECT_NE(hid_at[0], hid_at[2]);

        EXPECT_EQ(player.game().state<Journey>().game_set, 14);
        EXPECT_THAT(player.seen("voice"), testing::IsSupersetOf({"g14_forest_1", "g14_forest_2", "g14_forest_3"}));
        auto reports = player.analytics("numbers_all_session");
        // Later reports are cut off. A list shorter than five would be filled up with empty
        // strings and fail the comparison.
        reports.resize(5);
        EXPECT_THAT(reports, ElementsAre(step("enter"), step("number_tap_1"), step("number_tap_2"),
                                         step("number_tap_3"), testing::HasSubstr("spend_time")));
    }
}

TEST(Pond, ATapWhileItWakesOrRunsDoesNothing) {
    Player player(Room::rescue_14, 14);
    const auto number = player.instances("g4_game_14_number").at(0);
    const Vec2 asleep_at = number->position;
    // This is the tap that counts. The next one goes to the same spot while the number wakes, and
    // the third aims at where it is on its path.
    player.tap(asleep_at + Vec2{0, -60});
    player.wait(5);
    player.tap(asleep_at + Vec2{0, -60});
    ASSERT_TRUE(player.wait_until([&] { return number->on_path(); }));
    player.wait(5);
    player.tap(number->position + Vec2{0, -40});
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("TapZone").empty(); }));
    // The pieces behind may answer those taps; the number does not.
    EXPECT_EQ(
        std::ranges::count_if(player.analytics("numbers_all_session"),
                              [](const std::string& report) { return report.find("number_tap") != std::string::npos; }),
        1);
}

TEST(Pond, ThePiecesAnswerTapsAndTheFrogAndTheReedsOnlyWhileTheyIdle) {
    Player player(Room::rescue_14, 14);
    const auto frog = player.instances("g4_game_14_dummy").at(0);
    const auto reeds = player.instances("g4_game_14_bush").at(0);
    const auto dragonfly = player.instances("g4_game_14_fly").at(0);
    player.wait(40);  // the dragonfly has flown in
    // The second round comes while the first answers are still going on. The exact list below has
    // one report for each piece, so the repeated taps must add none.
    for (int tap = 0; tap < 2; ++tap) {
        player.tap(frog->position + Vec2{0, -30});
        player.tap(reeds->position + Vec2{0, -120});
        player.tap(dragonfly->position);
        player.wait(3);
    }
    EXPECT_THAT(player.analytics("numbers_all_session"),
                ElementsAre(step("enter"), step("tap_frog"), step("tap_bush"), step("tap_dragonfly")));
    EXPECT_THAT(player.seen("sound"), testing::IsSupersetOf({"ln_14_frog", "ln_14_strek"}));
}

}  // namespace
}  // namespace tt

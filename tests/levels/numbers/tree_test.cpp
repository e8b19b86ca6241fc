/*
 * Plays the rescue of number 11, in which a stick is dragged onto the number and the bathroom
 * follows. Drops that hit, drops that miss, taps on the branch and an early exit are each judged
 * by whether the stick is still there and by the exact analytics reports. The stick appears only
 * after a while, so tests that drag it wait for it first.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The name is inserted as raw JSON, so a plain string must bring its own quotes: "enter" gives
// {"number_11":{"rescue":"enter"}}, while an object goes in as it is.
std::string step(const std::string& name) { return R"({"number_11":{"rescue":)" + name + "}}"; }

constexpr Vec2 pad{860, 305};
constexpr Vec2 stick_start{915, 95};

PlayerSetup screen(double height, bool sound = true) {
    return {.sound = sound, .options = {.game = {.window = {1024, height}}}};
}

Ref<Instance> stick_of(const Player& player) {
    // An empty Ref stands for no stick, which callers test for both before it appears and after it
    // is accepted.
    const auto sticks = player.instances("g1_game_11_stick");
    return sticks.empty() ? Ref<Instance>{} : sticks.front();
}

TEST(Tree, TheHintsAloneLeadToTheBathroomOnEveryScreen) {
    for (const double height : {768.0, 576.0}) {
        for (const bool sound : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(height)) + (sound ? " with sound" : " without sound"));
            Player player(Room::rescue_11, 11, screen(height, sound));
            ASSERT_TRUE(player.follow_hints_to(Room::bathroom));

            EXPECT_EQ(player.game().state<Journey>().game_set, 11);
            EXPECT_THAT(player.seen("voice"), testing::IsSupersetOf({"g11_tree_1", "g11_sea_2"}));
            EXPECT_THAT(player.seen("sound"), Contains("ln_11_whistle"));
            auto reports = player.analytics("numbers_all_session");
            // Drops what the bathroom reports later. If fewer than three had come, resize would
            // add empty strings and the match below would fail.
            reports.resize(3);
            EXPECT_THAT(reports,
                        ElementsAre(step(R"("enter")"), step(R"({"move_item":"success"})"), HasSubstr("spend_time")));
        }
    }
}

// The hint points at one spot, but the whole of the number will do.
TEST(Tree, ADropAnywhereOnTheNumberCounts) {
    for (const Vec2 drop : {Vec2{280, 110}, Vec2{230, 0}, Vec2{215, 115}}) {
        Player player(Room::rescue_11, 11);
        // The stick exists before it is fully visible, so the test waits for full alpha; checking
        // the Ref first avoids dereferencing an empty one.
        ASSERT_TRUE(player.wait_until([&] { return stick_of(player) && stick_of(player)->alpha == 1; }));
        player.drag({stick_start, drop});
        player.wait(seconds(2));
        EXPECT_FALSE(stick_of(player)) << drop.x << ", " << drop.y;
        EXPECT_THAT(player.analytics("numbers_all_session"), Contains(step(R"({"move_item":"success"})")));
    }
}

TEST(Tree, AMissedStickGoesHomeAndOnlyThenCanBeTakenAgain) {
    Player player(Room::rescue_11, 11);
    ASSERT_TRUE(player.wait_until([&] { return stick_of(player) && stick_of(player)->alpha == 1; }));
    player.drag({stick_start, {500, 300}});
    EXPECT_THAT(player.analytics("numbers_all_session"), Contains(step(R"({"move_item":"fail"})")));

    // Caught on its way home, it slips through the finger.
    player.wait(3);
    const auto stick = stick_of(player);
    // If the stick were already home, the next drag would be a fair one and the test would prove
    // nothing.
    ASSERT_NE(stick->position, stick_start);
    player.drag({stick->position, {215, 55}});
    player.wait(seconds(2));
    EXPECT_EQ(stick_of(player)->position, stick_start);

    // The same drop that was refused in flight now succeeds, so only the flight home made the
    // difference.
    player.drag({stick_start, {215, 55}});
    player.wait(seconds(2));
    EXPECT_FALSE(stick_of(player));
}

TEST(Tree, TappingTheBranchOnlyReportsTheTryInEveryState) {
    Player player(Room::rescue_11, 11);
    player.tap(pad);
    ASSERT_TRUE(player.wait_until([&] { return bool(stick_of(player)); }));
    player.tap(pad);
    ASSERT_TRUE(player.follow_hints_until([&] { return !stick_of(player); }));
    player.tap(pad);
    const auto reports = player.analytics("numbers_all_session");
    // One report for each tap: before the stick appears, while it is there and after it is gone.
    EXPECT_EQ(std::ranges::count(reports, step(R"("try_pull_tap")")), 3);
    EXPECT_TRUE(player.wait_for(Room::bathroom));
}

TEST(Tree, LeavingEarlyReportsTheWayOutButNoTime) {
    Player player(Room::rescue_11, 11);
    player.wait(seconds(5));
    player.back();
    // The exact list shows that no spend_time is sent. The way out is reported beside "rescue",
    // not inside it, so step() cannot build it.
    EXPECT_THAT(player.analytics("numbers_all_session"), ElementsAre(step(R"("enter")"), R"({"number_11":"to_map"})"));
}

}  // namespace
}  // namespace tt

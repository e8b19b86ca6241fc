/*
 * Plays number 6's rescue in its two halves: digging the number out of the snow, then dragging
 * items onto it. A first tap fetches the shovel and five more dig, after which the bag of items
 * appears. SnowPlayer brings a test to the point where digging can start, and dig_out() takes it
 * on to the items. Progress is read from the last analytics report.
 */
#include <gmock/gmock.h>

#include "engine/game.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr Vec2 snow{512, 256};
constexpr Vec2 item_bag{230, 415};
// The distance of a dropped item is measured from here.
constexpr Vec2 warm_spot{540, 280};

std::string step(const std::string& name) { return R"({"number_6":{"rescue":")" + name + R"("}})"; }

class SnowPlayer : public Player {
public:
    // Without sound by default, so that the snow can be tapped as soon as the number plays
    // "action_1". A failed wait is reported with EXPECT, because the ASSERT macros return and
    // cannot be used in a constructor.
    explicit SnowPlayer(PlayerSetup setup = {.sound = false}) : Player(Room::rescue_6, 6, std::move(setup)) {
        EXPECT_TRUE(wait_until([&] { return number()->animation() == "action_1"; }, seconds(5)));
    }

    Ref<Instance> number() const { return instances("g6_number").at(0); }

    std::vector<std::string> steps() const {
        // Drops the first report, the "enter" of the room. There must be at least one report, or
        // the range would start past its end.
        auto all = analytics("numbers_all_session");
        return {all.begin() + 1, all.end()};
    }
    void dig_out() {
        // This tap fetches the shovel and digs nothing. The pauses of 1.5 seconds matter, since a
        // tap during the flight or a dig is ignored.
        tap(snow);
        wait(seconds(1.5));
        for (int dig = 0; dig < 5; ++dig) {
            tap(snow);
            wait(seconds(1.5));
        }
        EXPECT_TRUE(wait_until([&] { return !instances("g6_tbag").empty(); }, seconds(3)));
        wait(seconds(1));
    }
};

TEST(Snow, TheHintsDigTheNumberOutAndWarmItUp) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::rescue_6, 6, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));
        EXPECT_EQ(player.game().state<Journey>().game_set, 6);

        const auto voices = player.seen("voice");
        // The size is asserted first, because the lines below reach for the first five voices and
        // the sixth.
        ASSERT_EQ(voices.size(), 6U);
        EXPECT_THAT(std::vector(voices.begin(), voices.begin() + 5),
                    ElementsAre("g6_snow_1", "g6_snow_2", "g6_snow_3", "g6_snow_4", "g6_snow_5"));
        EXPECT_THAT(voices[5], StartsWith("gc_inspiration_"));

        auto reports = player.analytics("numbers_all_session");
        // One report for entering, one for the shovel, five for the digs and three for the items
        // make ten.
        reports.resize(10);
        EXPECT_THAT(reports, ElementsAre(step("enter"), step("shovel_tap"), step("tap_item_1"), step("tap_item_2"),
                                         step("tap_item_3"), step("tap_item_4"), step("tap_item_5"),
                                         step("match_item_1"), step("match_item_2"), step("match_item_3")));
    }
}

TEST(Snow, TheSnowTakesNoTapUntilTheFirstLineHasBeenSaid) {
    SnowPlayer player({.sound = true});
    ASSERT_EQ(player.seen("voice").size(), 1U);
    player.tap(snow);
    EXPECT_TRUE(player.instances("g6_showel").empty()) << "the number is there, but the line goes on";

    // The hand comes once the line is over, so it serves as the sign that the snow now takes taps.
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("hand_click").empty(); }, seconds(12)));
    player.tap(snow);
    EXPECT_EQ(player.instances("g6_showel").size(), 1U);
}

TEST(Snow, TapsWhileTheShovelFliesOrDigsDoNothingAndFiveDigsFreeTheNumber) {
    SnowPlayer player;
    player.tap(snow);
    player.tap(snow);
    EXPECT_THAT(player.steps(), ElementsAre(step("shovel_tap"))) << "the shovel is still flying";
    player.wait(seconds(1.5));
    player.tap(snow);
    player.tap(snow);
    // Nothing new is reported yet because a dig is reported when it ends, not when it is tapped.
    EXPECT_THAT(player.steps(), ElementsAre(step("shovel_tap"))) << "the first dig is still going on";
    player.wait(seconds(1.5));
    EXPECT_EQ(player.steps().back(), step("tap_item_1"));
    for (int dig = 2; dig <= 5; ++dig) {
        // Checked before each of the digs 2 to 5, so a bag that came after four digs would fail
        // here.
        EXPECT_TRUE(player.instances("g6_tbag").empty());
        player.tap(snow);
        player.wait(seconds(1.5));
    }
    EXPECT_EQ(player.steps().back(), step("tap_item_5"));
    EXPECT_EQ(player.instances("g6_tbag").size(), 1U);
    EXPECT_TRUE(player.instances("g6_showel").empty());
}

TEST(Snow, ADigByATapOnTheShovelLeavesTheHintsToComeBack) {
    SnowPlayer player;
    player.tap(snow);
    player.wait(seconds(1.5));
    // The tap goes to the shovel itself instead of the snow. It must count as a dig and also start
    // the wait for the next hint.
    player.tap(*player.instances("g6_showel").at(0));
    player.wait(seconds(1.5));
    ASSERT_EQ(player.steps().back(), step("tap_item_1"));
    EXPECT_TRUE(player.wait_until([&] { return !player.instances("hand_click").empty(); }, seconds(8)));
}

TEST(Snow, AnItemCountsWithin120OfTheNumberAndAMissedOneComesOutAgain) {
    SnowPlayer player;
    player.dig_out();
    // Exactly 120 away is already a miss, while 119 below is a hit, so the limit itself is
    // outside.
    player.drag({item_bag, warm_spot + Vec2{0, 120}});
    player.wait(seconds(2));
    EXPECT_EQ(player.steps().back(), step("tap_item_5")) << "a miss sends nothing";
    EXPECT_TRUE(player.instances("g6_scarf").empty());

    player.drag({item_bag, warm_spot + Vec2{0, 119}});
    player.wait(seconds(2));
    EXPECT_EQ(player.steps().back(), step("match_item_1")) << "the scarf came out again";
    // The same starting point now yields the next item, because the first one has been used up.
    player.drag({item_bag, warm_spot});
    player.wait(seconds(3));
    EXPECT_EQ(player.steps().back(), step("match_item_2"));
}

}  // namespace
}  // namespace tt

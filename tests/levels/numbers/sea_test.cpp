/*
 * Plays number 1's rescue, where a lifebuoy has to be tapped before the valve. One run follows the
 * hints, one taps ahead of them, and one leaves early; voices and analytics show what happened.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The name comes with its own quotes here.
std::string step(const std::string& name) { return R"({"number_1":{"rescue":)" + name + "}}"; }

TEST(Sea, TheHintsAloneLeadToTheBathroom) {
    for (const bool sound : {true, false}) {
        Player player(Room::rescue_1, 1, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));

        EXPECT_EQ(player.game().state<Journey>().game_set, 1);
        EXPECT_THAT(player.seen("voice"), testing::IsSupersetOf({"g1_sea_1", "g1_sea_2", "g1_sea_3"}));
        auto reports = player.analytics("numbers_all_session");
        reports.resize(4);
        EXPECT_THAT(reports, ElementsAre(step(R"("enter")"), step(R"("lifebuoy_tap")"), step(R"("pull_1_tap")"),
                                         testing::HasSubstr("spend_time")));
    }
}

TEST(Sea, TheValveWaitsForTheLifebuoyAndAQuickChildIsNotAskedAfterwards) {
    Player player(Room::rescue_1, 1);
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("g1_lifebuoy").empty(); }));
    // The valve's spot is tapped before the lifebuoy and must have no effect yet; the same spot is
    // tapped again once the valve is there.
    player.tap({785, 372});
    player.tap({550, 430});
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("g1_valve").empty(); }));
    player.tap({785, 372});
    player.wait(seconds(4));

    // The list is exact, so the missing "g1_sea_3" shows that the third line was never spoken.
    EXPECT_THAT(player.seen("voice"), ElementsAre("g1_sea_1", "g1_sea_2", StartsWith("gc_inspiration_")));
}

TEST(Sea, LeavingEarlyReportsTheWayOutButNoTime) {
    Player player(Room::rescue_1, 1);
    player.wait(seconds(5));
    player.back();
    // The way out stands directly under the number, not under "rescue", so it is written out in
    // full.
    EXPECT_THAT(player.analytics("numbers_all_session"), ElementsAre(step(R"("enter")"), R"({"number_1":"to_map"})"));
}

}  // namespace
}  // namespace tt

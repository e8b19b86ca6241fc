/*
 * Checks the order in which the menu lets things interrupt it: a due reward opens almost at once
 * and returns to the untouched menu, while the shop invitation depends on the room before and
 * holds back as long as a dialog is open.
 */
#include "shell/menu/popups.h"

#include <gtest/gtest.h>

#include "hub/daily/daily.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using enum Room;

TEST(Popups, TheDailyRewardComesFirstAndHandsBackTheSameMenu) {
    Player player({.remote_values = R"({"new_year_menu": 1})"});
    player.game().state<Daily>().reward_due = true;
    player.enter(menu);
    const auto carousel = player.game().find<Carousel>();
    const auto snow = player.instances("snowfall").at(0);

    ASSERT_TRUE(player.wait_for(daily_reward, 2));
    ASSERT_TRUE(player.follow_hints_to(menu));
    // Both were taken before the reward room opened, so they hold only if that menu was kept.
    EXPECT_TRUE(carousel && snow);
    player.wait(seconds(1));
    EXPECT_EQ(player.room(), menu);
    EXPECT_FALSE(player.game().exists<PopupScheduler>());
}

TEST(Popups, TheShopInvitationComesOnlyStraightAfterALevelAndWaitsForTheQuitDialog) {
    const struct {
        Room reached, came_from;
        int invitations;
    } cases[] = {{rescue_9, cooking_3, 1}, {rescue_9, iron, 1}, {rescue_9, hub, 0}, {numbers_intro, numbers_intro, 0}};
    for (const auto& [reached, came_from, expected] : cases) {
        MenuPlayer player({reached});
        int invitations = 0;
        player.game().state<ShopInvitations>().due.connect([&] { ++invitations; });
        // Set by hand, since MenuPlayer goes to the menu without playing a level.
        player.game().state<Journey>().previous_room = came_from;
        // Opens the quit dialog, which the second press closes; only then may the invitation come.
        player.back();
        player.wait(seconds(3));
        EXPECT_EQ(invitations, 0);
        player.back();
        player.wait(seconds(3));
        EXPECT_EQ(invitations, expected) << room_name(came_from);
    }
}

}  // namespace
}  // namespace tt

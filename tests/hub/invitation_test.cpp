/*
 * Checks when the invitation to the shops comes up by itself and what accepts it, across several
 * launches that carry one child's save forward. launch() starts a Player on a chosen day, and
 * back_from() then leaves a room for the menu and returns the invitation, or an empty Ref if none
 * came. launch() has to be called first, since back_from() uses the Player that is running.
 */
#include <gmock/gmock.h>

#include "hub/invitation/invitation.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

// A child who has passed the showroom's level, on one day after another, coming back from a level to the menu.
struct InvitedChild : testing::Test {
    // The folders are numbered from 1, and a launch starts on a copy of the one before: the third
    // copies 2 into 3. The first has nothing to copy and starts empty. The reference returned by
    // an earlier launch is dead after the next one.
    Player& launch(int day, bool sound = true) {
        const auto data = folder.path() / std::to_string(++launches);
        // The copy is made while the earlier Player still runs, so it holds only what had been
        // written to disk by then.
        if (running) std::filesystem::copy(folder.path() / std::to_string(launches - 1), data, copy_all);
        // Destroys the old Player before the new one is built; assigning alone would keep both
        // alive for a moment.
        running.reset();
        running = std::make_unique<Player>(
            PlayerSetup{.sound = sound,
                        .options = {.game = {.data_dir = data},
                                    .date = DateTime({.year = 2026, .month = 6, .day = day, .hour = 10})}});
        Player& player = *running;
        player.game().state<Progress>().open_level(Room::rescue_3);
        player.game().state<Shop>().set_hub_tutorial_stage(HubTutorial::cafe_due);
        return player;
    }

    // Leaves a level for the menu and waits for what comes up by itself.
    Ref<ShopInvitation> back_from(Room level) {
        Player& player = *running;
        player.enter(level, 0);
        player.wait(seconds(1));
        player.enter(Room::menu);
        player.wait(seconds(3));
        return player.game().find<ShopInvitation>();
    }

    static constexpr auto copy_all = std::filesystem::copy_options::recursive;
    // Declared before the Player, so it is destroyed after it and the save folder outlasts its
    // user.
    TempFolder folder;
    std::unique_ptr<Player> running;
    int launches = 0;
};

TEST_F(InvitedChild, ComesOnceADayAfterALevelAndTheHubButtonAcceptsIt) {
    Player& first = launch(1);
    // A room that does not count must not use up the launch's one invitation either, which the
    // next line shows.
    EXPECT_FALSE(back_from(Room::languages)) << "only after a level, the bathroom, the iron or the clock";
    const auto invitation = back_from(Room::clock);
    ASSERT_TRUE(invitation);
    // Only the day is kept: the launch was at 10:00, the stored time is midnight.
    EXPECT_EQ(first.game().state<Shop>().shops_file["last_shop_invite"].text(), "2026-06-01T00:00:00");
    first.back();
    first.wait(seconds(1));
    EXPECT_FALSE(first.game().exists<ShopInvitation>()) << "the back key lets it go";
    EXPECT_FALSE(back_from(Room::rescue_0)) << "once a launch";

    // A new launch on the same day, so that only the saved date can hold the invitation back.
    launch(1);
    EXPECT_FALSE(back_from(Room::rescue_0)) << "once a day";

    Player& next_day = launch(2);
    ASSERT_TRUE(back_from(Room::rescue_0));
    next_day.forget_events();
    next_day.tap(*next_day.instances("btn_go_to_hub").at(0));
    ASSERT_TRUE(next_day.wait_for(Room::hub, seconds(2)));
    EXPECT_THAT(next_day.analytics("bottom_menu"), testing::IsEmpty()) << "accepting is no press of the hub button";
    EXPECT_THAT(next_day.analytics("shop_enter_shop_invite"), testing::Contains(testing::HasSubstr("have_nuts_ever")));

    // Eight days after the first invitation neither the launch nor the date stands in the way, so
    // the refusal comes from the acceptance saved on day 2.
    launch(9);
    EXPECT_FALSE(back_from(Room::rescue_0)) << "never again once accepted";
}

TEST_F(InvitedChild, ATapOnTheFrameAccepts) {
    Player& player = launch(3);
    const auto invitation = back_from(Room::iron);
    ASSERT_TRUE(invitation);
    player.tap(invitation->position);
    EXPECT_TRUE(player.wait_for(Room::hub, seconds(2)));
    EXPECT_EQ(player.game().state<Shop>().shops_file["shop_invite_count"].whole(), 1);
}

// Silent, so that nothing but the hand can lead.
TEST_F(InvitedChild, IsLedInByTheHand) {
    Player& player = launch(3, false);
    ASSERT_TRUE(back_from(Room::iron));
    ASSERT_TRUE(player.follow_hints_to(Room::hub, seconds(20)));
    EXPECT_EQ(player.game().state<Shop>().shops_file["shop_invite_count"].whole(), 1);
}

}  // namespace
}  // namespace tt

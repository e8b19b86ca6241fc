/*
 * Follows nuts, progress and the daily reward over several launches on chosen days. Each launch of
 * the fixture works on a copy of the files of the one before, so only what had already been
 * written survives. The last test needs no such history and starts at the menu with a level open.
 */
#include <gmock/gmock.h>

#include "progress/shop.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::StartsWith;

// One child over several days, in the half of installs that gets the daily reward.
class RewardJourney : public testing::Test {
protected:
    // This is already launch 1, so the first launch() in a test is the second and works on a copy
    // that holds the group stored here.
    RewardJourney() { launch(1).game().state<Progress>().game_file.store("daily_watering_ab_test_group", 0); }

    // Starts from the files as they lie while the last launch is still running, as if that had been killed.
    Player& launch(int day, std::string remote_values = "") {
        const auto data = folder.path() / std::to_string(++launches);
        // The copy must come before the reset: ending the old game first could let it write files
        // that a killed one would not have written. The reset also ends the Player that launch()
        // returned earlier, so a reference kept from it must not be used again.
        if (running) std::filesystem::copy(folder.path() / std::to_string(launches - 1), data, copy_all);
        running.reset();
        const PlaytestOptions options{.game = {.data_dir = data, .window = {1024, 768}},
                                      .date = DateTime({.year = 2026, .month = 6, .day = day, .hour = 10})};
        running = std::make_unique<Player>(PlayerSetup{.remote_values = std::move(remote_values), .options = options});
        return *running;
    }

    int nuts() const { return running->game().state<Shop>().nuts_count(); }
    Progress& progress() const { return running->game().state<Progress>(); }

    static constexpr auto copy_all = std::filesystem::copy_options::recursive;

    // Declared before the running player and so destroyed after it: the folder outlasts the game
    // that uses it.
    TempFolder folder;
    std::unique_ptr<Player> running;
    int launches = 0;
};

TEST_F(RewardJourney, ALevelAndTheNextDaysRewardAreKeptThroughEveryKill) {
    Player& first_day = launch(1);
    first_day.wait(seconds(2));
    first_day.tap(first_day.card());
    ASSERT_TRUE(first_day.follow_hints_to(Room::end_of_level, 2 * Player::long_enough));

    Player& second_day = launch(2);
    // The last launch was cut off as soon as the end room was reached, so the nut and the opened
    // level must have been saved on entry, not at the end of the show.
    EXPECT_EQ(nuts(), 1);
    EXPECT_TRUE(progress().is_open(Room::rescue_2));
    const auto cards = second_day.game().all<LevelCard>();
    ASSERT_TRUE(second_day.wait_for(Room::daily_reward, seconds(1)));
    ASSERT_TRUE(second_day.follow_hints_to(Room::menu));
    EXPECT_EQ(nuts(), 2);
    EXPECT_THAT(second_day.seen("voice"), Contains(StartsWith("gm_enter_line_")));
    EXPECT_EQ(second_day.game().all<LevelCard>(), cards) << "the menu is the one that was left";
    second_day.wait(seconds(3));
    second_day.tap(*second_day.instances("btnCloser").at(0));  // the third launch asks for a rating
    second_day.wait(seconds(1));
    second_day.tap(second_day.card());
    EXPECT_TRUE(second_day.wait_for(Room::rescue_1, seconds(10)));

    // The same day again: the reward was taken, so it must not come back and the nuts stay at 2.
    EXPECT_FALSE(launch(2).wait_for(Room::daily_reward, seconds(3)));
    EXPECT_EQ(nuts(), 2);
}

TEST_F(RewardJourney, ARewardThatWasNotTakenWaitsAndAStreakMayPassTheLimitOfNuts) {
    progress().open_level(Room::rescue_1);
    // Four days in a row up to the 1st of June, written into the files of the running game, from
    // where the launch on the 2nd copies them.
    progress().game_file.set("daily_reward_streak", 4);
    progress().game_file.store("daily_reward_last_date", "2026-06-01T00:00:00");
    running->game().state<Shop>().change_nuts_amount(199);
    ASSERT_TRUE(launch(2).wait_for(Room::daily_reward));

    // The launch before reached the reward but was ended without taking it. On the same day it
    // must still be due.
    Player& player = launch(2, R"({"daily_reward_use_streak_multiplier": 1})");
    ASSERT_TRUE(player.wait_for(Room::daily_reward));
    player.back();
    for (int frame = 0; frame < seconds(10) && player.room() == Room::daily_reward; frame += 3) {
        const auto claim = player.instances("daily_reward_grab_btn");
        // The button may be there before it has a box to touch, so the loop looks again every
        // three frames.
        if (claim.empty() || !claim[0]->box()) {
            player.wait(3);
        } else {
            player.tap(*claim[0]);
        }
    }
    EXPECT_EQ(player.room(), Room::menu);
    // The 2nd of June makes the streak 5, and the multiplier pays one nut for each day of it: 199
    // + 5 = 204.
    EXPECT_EQ(nuts(), 204);
}

TEST(RewardMenu, AfterAShopTutorialThatWasLeftTheNextCardIsOpen) {
    for (const Room level : {Room::rescue_2, Room::rescue_7}) {
        MenuPlayer player({level});
        player.forget_events();
        player.enter(Room::end_of_level);
        ASSERT_TRUE(player.wait_until([&] { return player.seen("room").size() > 1; }));
        // Walks out of whatever room the tutorial led to, without doing what it asks.
        if (player.room() != Room::menu) player.enter(Room::menu);
        ASSERT_EQ(player.settle(), level);

        const Room next = player.game().state<Progress>().level_after(level);
        for (const auto& card : player.game().all<LevelCard>()) {
            // A card at the side is not entered by this tap but brought to the middle, as settle()
            // confirms; the tap on the resting card then opens the level.
            if (card && card->target_room == next) player.tap(*card);
        }
        ASSERT_EQ(player.settle(), next);
        player.tap(player.card());
        player.wait(seconds(6));
        EXPECT_THAT(player.seen("room"), Contains(room_name(next)));
        EXPECT_THAT(player.take_faults(), testing::Each(StartsWith("unbuilt room")));
    }
}

}  // namespace
}  // namespace tt

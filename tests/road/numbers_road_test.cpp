#include "road/road.h"

namespace tt {
namespace {

using enum Room;

// In the half of installs that gets the daily reward.
class NumbersRoad : public Road {
protected:
    static constexpr std::uint64_t reward_group_seed = 2;

    NumbersRoad() : Road(reward_group_seed) {}

    bool owns_a_costume_beyond_the_first() const { return shop()["map_showroom"]["1"].flag(); }
    int chosen_furniture() const {
        int chosen = 0;
        for (const auto& [type, variant] : shop()["map_interrior_chosen"].map()) chosen += variant.whole() != 0;
        return chosen;
    }
};

TEST_P(NumbersRoad, FromAFreshInstallThroughEveryNumberToTheOutroAndThePolishLoop) {
    ASSERT_NO_FATAL_FAILURE(install());
    ASSERT_NO_FATAL_FAILURE(play_card(numbers_intro));
    ASSERT_NO_FATAL_FAILURE(play_to(showroom));
    ASSERT_NO_FATAL_FAILURE(play_to(ride_track_1));
    EXPECT_TRUE(owns_a_costume_beyond_the_first());
    ASSERT_NO_FATAL_FAILURE(play_to(end_of_level));

    // The first kill, on the end screen of the first ride; the reward waits the next morning.
    kill_and_relaunch(true);
    ASSERT_NO_FATAL_FAILURE(claim_the_daily_reward());
    ASSERT_NO_FATAL_FAILURE(play_card(rescue_3));
    ASSERT_NO_FATAL_FAILURE(play_to(hub));
    ASSERT_NO_FATAL_FAILURE(play_to(rescue_8));
    EXPECT_EQ(chosen_furniture(), 1);
    player().wait(seconds(5));

    // The second, in the middle of a level, on the same day.
    kill_and_relaunch(false);
    ASSERT_NO_FATAL_FAILURE(play_card(rescue_8));
    ASSERT_NO_FATAL_FAILURE(play_to(numbers_outro));
    ASSERT_NO_FATAL_FAILURE(play_to(counting_intro));
    EXPECT_TRUE(entered_in_order(first_play_order(Track::numbers).first(numbers_outro_index + 1)));

    // Out of the next track's first cartoon to the menu, which invites her home, where the cafe's lesson leads.
    ASSERT_NO_FATAL_FAILURE(go_home());
    ASSERT_NO_FATAL_FAILURE(visit_home_by_the_invitation());

    // The third, at the menu; the next morning's reward is the second of the streak.
    kill_and_relaunch(true);
    ASSERT_NO_FATAL_FAILURE(claim_the_daily_reward());
    EXPECT_EQ(progress().game_file["daily_reward_streak"].whole(), 2);
    ASSERT_NO_FATAL_FAILURE(polish_from_the_dance());
    EXPECT_EQ(game().state<Settings>().sound, sound());
}

INSTANTIATE_TEST_SUITE_P(Sound, NumbersRoad, testing::Bool(), sound_on_or_off);

}  // namespace
}  // namespace tt

#include "road/road.h"

namespace tt {
namespace {

using enum Room;

// In the half of installs that gets the daily reward.
class NumbersRoad : public Road {
protected:
    NumbersRoad() : Road(2) {}
};

TEST_P(NumbersRoad, FromAFreshInstallThroughEveryNumberToTheOutroAndThePolishLoop) {
    ASSERT_NO_FATAL_FAILURE(install());
    ASSERT_NO_FATAL_FAILURE(play_card(numbers_intro));
    ASSERT_NO_FATAL_FAILURE(play_to(ride_track_1));
    ASSERT_NO_FATAL_FAILURE(play_to(end_of_level));
    fmt::print("nuts {} {}\n", nuts(), game().state<Shop>().shops_file.to_json());

    kill_and_relaunch(true);
    ASSERT_TRUE(player().wait_for(daily_reward, seconds(5)));
    const int before_reward = nuts();
    ASSERT_NO_FATAL_FAILURE(play_to(menu));
    EXPECT_GT(nuts(), before_reward);
    ASSERT_NO_FATAL_FAILURE(play_card(rescue_3));
    ASSERT_NO_FATAL_FAILURE(play_to(rescue_8));
    fmt::print("nuts {} {}\n", nuts(), game().state<Shop>().shops_file.to_json());
    player().wait(seconds(5));

    kill_and_relaunch(false);
    ASSERT_NO_FATAL_FAILURE(play_card(rescue_8));
    ASSERT_NO_FATAL_FAILURE(play_to(numbers_outro));
    ASSERT_NO_FATAL_FAILURE(play_to(counting_intro));
    ASSERT_NO_FATAL_FAILURE(go_home());
    player().wait(seconds(5));
    for (auto& r : player().seen("room")) fmt::print("R {}\n", r);
    for (auto& r : entered) fmt::print("{} ", r);
    EXPECT_TRUE(in_order(first_play_order(Track::numbers).first(29), entered));
}

INSTANTIATE_TEST_SUITE_P(Sound, NumbersRoad, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

}  // namespace
}  // namespace tt

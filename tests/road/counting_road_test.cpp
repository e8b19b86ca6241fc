#include "road/road.h"

namespace tt {
namespace {

using enum Room;

// In the half of installs that has the watering tree.
class CountingRoad : public Road {
protected:
    static constexpr std::uint64_t watering_group_seed = 1;
    static constexpr int levels_for_the_golden_can = 7;

    CountingRoad() : Road(watering_group_seed) {}

    std::vector<Ref<Instance>> cans() const { return player().instances("daily_watering_can"); }

    // From the menu's button, every can that the hints offer, and home again.
    void water_the_tree() {
        ASSERT_TRUE(player().wait_for(menu));
        close_the_rating();
        player().tap(*player().instances("btn_daily_watering").at(0));
        ASSERT_TRUE(player().wait_for(daily_watering, seconds(5)));
        const int before = nuts();
        ASSERT_TRUE(player().follow_hints_until([&] {
            const auto trees = player().instances("daily_watering_tree");
            return cans().empty() && player().instances("mass_nuts_achieve").empty() && trees.size() == 1 &&
                   trees[0]->animation() == "idle";
        }));
        EXPECT_GT(nuts(), before);
        ASSERT_NO_FATAL_FAILURE(go_home());
    }
};

// The numbers track comes first, as the menu offers it: from a fresh install to its outro, which runs on into this
// track's first cartoon. The road that tests it has its own test.
TEST_P(CountingRoad, AfterTheNumbersThroughEveryCountingLevelToTheOutroAndThePolishLoop) {
    ASSERT_NO_FATAL_FAILURE(install());
    ASSERT_NO_FATAL_FAILURE(play_card(numbers_intro));
    ASSERT_NO_FATAL_FAILURE(play_to(counting_intro));
    entered.clear();

    // The first kill, in the cartoon; the next morning the tree waits and no reward comes, and then the first card.
    kill_and_relaunch(true);
    EXPECT_FALSE(player().wait_for(daily_reward, seconds(3)));
    ASSERT_NO_FATAL_FAILURE(water_the_tree());
    ASSERT_NO_FATAL_FAILURE(play_card(counting_intro));
    ASSERT_NO_FATAL_FAILURE(play_to(jam_jar));
    ASSERT_NO_FATAL_FAILURE(go_home());
    ASSERT_NO_FATAL_FAILURE(visit_home_by_the_invitation());
    EXPECT_GE(progress().game_file["levels_complete_today"].whole(), levels_for_the_golden_can);
    ASSERT_NO_FATAL_FAILURE(water_the_tree());
    EXPECT_TRUE(progress().game_file["daily_watering_golden_can_used"].flag());
    ASSERT_NO_FATAL_FAILURE(play_card(jam_jar));
    ASSERT_NO_FATAL_FAILURE(play_to(merge_kitchen));
    player().wait(seconds(20));

    // The second, in the middle of the kitchen, on the same day.
    kill_and_relaunch(false);
    ASSERT_NO_FATAL_FAILURE(play_card(merge_kitchen));
    ASSERT_NO_FATAL_FAILURE(play_to(counting_outro));
    ASSERT_NO_FATAL_FAILURE(play_to(menu));
    EXPECT_TRUE(entered_in_order(first_play_order(Track::counting)));

    // The third, at the menu; the next morning the tree is watered again before the polish.
    kill_and_relaunch(true);
    ASSERT_NO_FATAL_FAILURE(water_the_tree());
    ASSERT_NO_FATAL_FAILURE(polish_from_the_dance());
    EXPECT_EQ(game().state<Settings>().sound, sound());
}

INSTANTIATE_TEST_SUITE_P(Sound, CountingRoad, testing::Bool(), sound_on_or_off);

}  // namespace
}  // namespace tt

/*
 * Plays number 4's rescue room, where planks are dragged into gaps, and checks when a plank counts
 * as laid and what follows the fifth one. Places are read from the running scene, so the drags
 * follow the layout.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/player.h"

namespace tt {
namespace {

// Where the plank appears, as the screen shows it.
Vec2 plank_place(const Player& player) { return player.instances("g4_a_slice").at(0)->position; }

// The nearest gap, as the screen shows it.
Vec2 gap_place(const Player& player) {
    const auto gaps = player.instances("g4_a_placeholder");
    // Nearest means leftmost here. There must be at least one gap left, as the minimum of an empty
    // range is undefined.
    return std::ranges::min(gaps, {}, [](const auto& gap) { return gap->position.x; })->position;
}

TEST(Lake, APlankMustBeWhollyThereAndDroppedNearTheGap) {
    Player player(Room::rescue_4, 4);
    const Vec2 plank = plank_place(player);
    const Vec2 gap = gap_place(player);
    const auto gaps_left_after_drop = [&](Vec2 at) {
        player.drag({plank, at}, 100);
        player.wait(seconds(1));
        return player.instances("g4_a_placeholder").size();
    };
    EXPECT_EQ(gaps_left_after_drop(gap), 5U) << "it was still fading in";
    EXPECT_EQ(gaps_left_after_drop(gap - Vec2{100, 0}), 5U);
    // The reach is just under 100. This drop comes last because it fills a gap, and the misses
    // before it need all five open.
    EXPECT_EQ(gaps_left_after_drop(gap - Vec2{99, 0}), 4U);
}

TEST(Lake, TheQuickestChildSeesEveryJumpAndNothingIsReported) {
    Player player(Room::rescue_4, 4);
    const Vec2 plank = plank_place(player);
    const Vec2 gap = gap_place(player);
    const auto number = player.instances("g4_a_number").at(0);
    for (int laid = 0; laid < 5; ++laid) {
        ASSERT_TRUE(player.wait_until([&] {
            const auto planks = player.instances("g4_a_slice");
            return !planks.empty() && planks[0]->alpha == 1 && planks[0]->position == plank;
        }));
        EXPECT_EQ(number->animation(), "idle" + std::to_string(laid + 1));
        // After each plank the next gap stands where the first one did, so the same drag serves
        // all five.
        EXPECT_LT(distance(gap_place(player), gap), 2);
        player.drag({plank, gap}, 1000);
    }

    ASSERT_TRUE(player.wait_until([&] { return number->animation() == "jump6"; }));
    EXPECT_NEAR(player.instances("g_bag").at(0)->position.x, 919, 0.5);
    EXPECT_THAT(player.instances("g4_a_slice"), testing::IsEmpty());
    ASSERT_TRUE(player.wait_for(Room::bathroom, seconds(8)));
    // Also holds when there are no reports at all.
    EXPECT_THAT(player.analytics("numbers_all_session"), testing::Each(testing::Not(testing::HasSubstr("rescue"))));
}

}  // namespace
}  // namespace tt

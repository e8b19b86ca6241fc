/*
 * Checks the places that place_in_pile gives to numbered things: no two come too close, full rows
 * stand centred on x 0, and each further row lies one rise higher, as a more negative y. It calls
 * the function directly, with no game running.
 */
#include "levels/counting/common/pile.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tt {
namespace {

constexpr Pile pile{.gap = 50, .rise = 40};

TEST(Pile, KeepsEveryThingApartFromEveryOther) {
    for (const Pile& each : {pile, Pile{.gap = 40, .rise = 30, .widest = 5}}) {
        for (int one = 0; one < pile_capacity; ++one) {
            for (int other = one + 1; other < pile_capacity; ++other) {
                const Vec2 apart = place_in_pile(each, other) - place_in_pile(each, one);
                // Enough distance on one axis will do, so things in one row may share their y.
                EXPECT_TRUE(std::abs(apart.x) >= each.gap || std::abs(apart.y) >= each.rise) << one << ", " << other;
            }
        }
    }
}

TEST(Pile, StandsBalancedWhenItsRowsAreFull) {
    // Rows hold four, three, two and one, so seven things fill two rows and the last is at y -40.
    for (const auto& [count, rows] : {std::pair{4, 1}, {7, 2}, {9, 3}, {10, 4}}) {
        double sum = 0;
        for (int index = 0; index < count; ++index) sum += place_in_pile(pile, index).x;
        EXPECT_NEAR(sum, 0, 1e-9) << count;
        EXPECT_DOUBLE_EQ(place_in_pile(pile, count - 1).y, -(rows - 1) * pile.rise) << count;
    }
    EXPECT_DOUBLE_EQ(place_in_pile(pile, 0).x, -place_in_pile(pile, 1).x);  // two lie either side of the middle
    EXPECT_DOUBLE_EQ(place_in_pile(pile, 4).x, 0);                          // and the fifth on top between them
    EXPECT_DOUBLE_EQ(place_in_pile({.gap = 50, .rise = 40, .widest = 5}, 9).y, -2 * 40);  // five, four and one
}

}  // namespace
}  // namespace tt

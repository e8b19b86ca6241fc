/*
 * Checks number, colour and angle helpers at values where rounding, order of bounds or direction
 * matters.
 */
#include "engine/base/numbers.h"

#include <gtest/gtest.h>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"

namespace tt {

TEST(Numbers, TenStepsOfATenthReachOne) {
    double sum = 0;
    double eased = 0;
    for (int step = 0; step < 10; ++step) {
        EXPECT_TRUE(less(sum, 1));
        // Ten such sums end just below 1, so an exact comparison would fail.
        sum += 0.1;
        eased = approach(eased, 1, 0.1);
    }
    EXPECT_TRUE(equal(sum, 1) && at_least(sum, 1) && !less(sum, 1));
    EXPECT_EQ(eased, 1);
}

TEST(Numbers, ClampRoundingAndText) {
    // With crossed bounds the upper one wins.
    EXPECT_EQ(clamp(5, 10, 0), 0);
    EXPECT_EQ(round_even(2.5), 2);
    EXPECT_EQ(round_even(3.5), 4);
    EXPECT_EQ(to_text(12), "12");
    EXPECT_EQ(to_text(-0.0), "0");
    EXPECT_EQ(to_text(0.5), "0.50");
    // 13187 is 51 * 256 + 131, with red lowest.
    EXPECT_EQ(Colour::packed(13187), (Colour{131, 51, 0}));
}

TEST(Numbers, AnglesTurnCounterclockwiseOnScreen) {
    EXPECT_EQ(polar(10, 90), (Vec2{0, -10}));
    EXPECT_DOUBLE_EQ(direction_to({0, 0}, {0, 10}), 270);
    EXPECT_DOUBLE_EQ(angle_difference(10, 350), 20);
}

}  // namespace tt

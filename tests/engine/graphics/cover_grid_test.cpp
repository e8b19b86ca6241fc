/*
 * Checks when a cover grid counts a polygon as hidden: solids are recorded with hide_under, and
 * hides then answers for the shapes asked about. A grid is first reset to the target's size, and a
 * later reset drops the recorded solids.
 */
#include "engine/graphics/cover_grid.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

constexpr PixelSize target{200, 100};

std::vector<Vec2> square(Vec2 centre, double half, double degrees = 0) {
    std::vector<Vec2> corners;
    for (int corner = 0; corner < 4; ++corner)
        corners.push_back(centre + polar(half * std::sqrt(2.0), degrees + 45 + 90 * corner));
    return corners;
}

TEST(CoverGrid, HidesOnlyWhatSolidsCoverWhole) {
    CoverGrid grid;
    grid.reset(target);
    EXPECT_FALSE(grid.hides(square({50, 50}, 5)));
    grid.hide_under(square({50, 50}, 40, 30));
    struct Case {
        const char* name;
        std::vector<Vec2> polygon;
        bool hidden;
    };
    // The second square misses narrowly: its corner is 42.4 from the centre, 15 degrees off the
    // solid's axis, so it reaches 41 along that axis against the solid's 40.
    const std::vector<Case> cases{
        {"well inside", square({50, 50}, 15, 10), true},
        {"past a turned edge", square({50, 50}, 30), false},
        {"beside it", square({150, 50}, 5), false},
        {"a sliver reaching out", {{50, 50}, {60, 50}, {99, 52}}, false},
    };
    for (const Case& one : cases) EXPECT_EQ(grid.hides(one.polygon), one.hidden) << one.name;
}

TEST(CoverGrid, SolidsSideBySideHideTogetherAndResetForgetsThem) {
    CoverGrid grid;
    grid.reset(target);
    grid.hide_under(square({48, 50}, 32));
    // The solids span x from 16 to 80 and from 80 to 144, so a shape from 60 to 100 needs both,
    // and one reaching 150 sticks out.
    grid.hide_under(square({112, 50}, 32));
    const std::vector<Vec2> straddling{{60, 40}, {100, 40}, {100, 60}, {60, 60}};
    EXPECT_TRUE(grid.hides(straddling));
    EXPECT_FALSE(grid.hides(std::vector<Vec2>{{60, 40}, {150, 40}, {150, 60}, {60, 60}}));
    grid.reset(target);
    EXPECT_FALSE(grid.hides(straddling));
}

TEST(CoverGrid, WhatLiesOffTheTargetNeedsNoHiding) {
    CoverGrid grid;
    grid.reset(target);
    grid.hide_under(std::vector<Vec2>{{-50, -50}, {250, -50}, {250, 150}, {-50, 150}});
    EXPECT_TRUE(grid.hides(square({0, 0}, 60, 20)));
    EXPECT_TRUE(grid.hides(square({195, 95}, 3)));
}

}  // namespace
}  // namespace tt

/*
 * Checks how long runs along a path take and where points on it lie.
 */
#include "engine/motion/path.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

int frames_to_finish(PathRun run) {
    int frames = 1;
    while (!run.advance()) ++frames;
    return frames;
}

TEST(Path, SpeedIsAPercentagePerPoint) {
    // 300 / 12 takes 25 frames; at 10 percent, a speed of 220 covers 22 a frame and needs 10.
    EXPECT_EQ(frames_to_finish({Path::straight({{0, 0}, {300, 0}}), 12}), 25);
    EXPECT_EQ(frames_to_finish({Path::straight({{0, 0, 10}, {220, 0, 10}}), 220}), 10);
    EXPECT_DOUBLE_EQ(Path::straight({{0, 0, 100}, {10, 0, 50}}).at(0.5).speed_percent, 75);
}

TEST(Path, ASmoothOneCutsItsCornersAndLandsExactly) {
    const Path path = Path::smooth({{0, 0}, {100, 0}, {100, 100}, {33.3, 170.1}});
    for (double share = 0; share <= 1; share += 0.01) EXPECT_GT(distance(path.at(share).position, {100, 0}), 10);
    EXPECT_EQ(path.at(0).position.x, 0);
    // Compared without tolerance, so the end must be the given point itself, not a rounded sum.
    EXPECT_EQ(path.at(1).position.x, 33.3);
    EXPECT_EQ(path.at(1).position.y, 170.1);
}

}  // namespace
}  // namespace tt

/*
 * Checks that a ScrollingWorld keeps each row of picture copies covering the view while the row
 * moves left and wraps round. The fixture builds layers of a chosen width and reads back the
 * copies' left edges in sorted order, so a test need not know which copy wrapped last.
 */
#include "levels/arcade/common/scrolling_world.h"

#include <algorithm>

#include "support/empty_room.h"

namespace tt {
namespace {

class ScrollingWorldTest : public EmptyRoom {
protected:
    // A layer of squares `width` wide.
    WrappingLayer layer(double width, double share) const {
        const SpriteRef square = host->picture(Picture::square_mask);
        return {.picture = square, .depth = 5, .speed_share = share, .scale = uniform(width / square->width())};
    }

    // The left edges of a layer's copies, in order.
    std::vector<double> left_edges(const ScrollingWorld& world, int row, double width) const {
        std::vector<double> edges;
        // A copy's position is its centre, so half the width is taken off.
        for (const auto& copy : world.copies(row)) edges.push_back(copy->position.x - width / 2);
        std::ranges::sort(edges);
        return edges;
    }
};

TEST_F(ScrollingWorldTest, EachLayerCoversTheViewWithoutGapsAtItsShareOfTheSpeed) {
    constexpr double wide = 1393;
    const auto world = game.create<ScrollingWorld>({}, {}, std::vector{layer(1024, 1.1), layer(wide, 0.5)});
    ASSERT_EQ(world->copies(0).size(), 2u);
    EXPECT_EQ(world->copies(1).at(0)->depth, 5);
    EXPECT_EQ(left_edges(*world, 1, wide), (std::vector{0.0, wide}));

    world->speed = 22;
    for (int frame = 0; frame < 400; ++frame) {
        player.wait();
        for (const auto& [row, width] : {std::pair{0, 1024.0}, {1, wide}}) {
            const auto edges = left_edges(*world, row, width);
            EXPECT_TRUE(less(edges.front(), 0.0) || equal(edges.front(), 0.0)) << "frame " << frame;
            EXPECT_TRUE(greater(edges.front() + width, 0.0)) << "a copy lingers off the left, frame " << frame;
            EXPECT_TRUE(equal(edges.back() - edges.front(), width)) << "a gap, frame " << frame;
        }
    }
    // 400 frames at 22, less whole rounds of the row.
    const double travelled = 400 * 22 * 0.5;
    // The row moves 22 * 0.5 = 11 a frame, 4400 in all; less one round of 2786 that leaves -1614.
    // A copy there would be wholly off the left, so it has wrapped and the leftmost edge is one
    // width further on, at -221.
    const double expected = -std::fmod(travelled, 2 * wide);
    const double first = left_edges(*world, 1, wide).front();
    EXPECT_TRUE(equal(first, expected) || equal(first, expected + wide)) << first;
}

TEST_F(ScrollingWorldTest, AStillWorldMovesOnlyWhenScrolledAndTakesItsCopiesAlongWhenDestroyed) {
    const auto world = game.create<ScrollingWorld>({}, {}, std::vector{layer(600, 1)});
    ASSERT_EQ(world->copies(0).size(), 3u);  // 600 and 600 would not cover a view that one has left
    player.wait(10);
    EXPECT_EQ(left_edges(*world, 0, 600).front(), 0);
    world->scroll(700);
    // From 0, 600 and 1200 the copies move to -700, -100 and 500. The first has left the view and
    // goes round by the row's 1800, to 1100.
    EXPECT_EQ(left_edges(*world, 0, 600), (std::vector{-100.0, 500.0, 1100.0}));

    world->destroy();
    player.wait();
    EXPECT_FALSE(game.exists<Backdrop>());
}

}  // namespace
}  // namespace tt

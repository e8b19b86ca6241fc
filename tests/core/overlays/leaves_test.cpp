/*
 * Renders real pictures to prove that the leaf transition hides the screen while it should and has
 * left it by its end. A blue wall fills the view just under the fade, so any blue left in a
 * screenshot is a gap between the leaves.
 */
#include <gtest/gtest.h>

#include "core/overlays/ending_leaf.h"
#include "core/overlays/fades.h"
#include "support/player.h"

namespace tt {
namespace {

constexpr Colour no_leaf_is_this_blue{0, 0, 255};

int uncovered_pixels(Game& game) {
    const Image screen = game.graphics.screenshot();
    int count = 0;
    for (std::size_t at = 0; at < screen.pixels.size(); at += bytes_per_pixel) {
        // A pixel counts as wall when its blue exceeds its red by more than 100; pure wall gives
        // 255 against 0.
        count += screen.pixels[at + 2] > screen.pixels[at] + 100 ? 1 : 0;
    }
    return count;
}

TEST(Leaves, HideAllOfTheTallestViewWhileTheRoomChanges) {
    Player player(Room::empty_template, {}, {.options = {.game = {.window = {400, 300}}, .pictures = true}});
    Game& game = player.game();
    const auto wall = game.create<BlurredPanel>(game.view.top_left(), fade_depth - 1);
    wall->width = game.view.width();
    wall->height = game.view.height();
    wall->colour = no_leaf_is_this_blue;

    const auto leaf = LeafTransition::ensure(game);
    // Stops one frame early, so that the first check falls on the frame in which the cover must be
    // complete.
    player.wait(LeafTransition::frames_to_cover - 1);
    for (int frame = 0; frame < 5; ++frame) {
        player.wait();
        EXPECT_EQ(uncovered_pixels(game), 0) << frame;
    }

    // By their last frame they have left the screen, so they do not pop out of it.
    ASSERT_TRUE(player.wait_until([&] { return leaf->frame() >= leaf->frame_count() - 1; }));
    EXPECT_EQ(uncovered_pixels(game), 400 * 300);
}

}  // namespace
}  // namespace tt

/*
 * Loads the icon of every menu card and checks that it moves, that its atlas is small, and that
 * different subjects do not share an atlas.
 */
#include "progress/level_icons.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/game.h"
#include "engine/graphics/image.h"
#include "engine/skeleton/skeleton_player.h"
#include "progress/progress.h"
#include "progress/tracks.h"
#include "support/player.h"

namespace tt {
namespace {

// Moves the icon to `frame` and leaves it there; the quads come in the order in which
// for_each_part visits the parts.
std::vector<Quad> corners_at(SkeletonPlayer& icon, int frame) {
    icon.set_frame(frame);
    std::vector<Quad> corners;
    icon.for_each_part([&](const SkeletonPart& part) { corners.push_back(part.corners); });
    return corners;
}

TEST(LevelIcons, EveryCardHasASmallAnimatedIconOfItsOwn) {
    // The menu may come to hold them all.
    constexpr int most_atlas_pixels = 750'000;

    Player player;
    std::set<std::filesystem::path> atlases;
    std::set<Room> subjects;
    for (const Room level : player.game().state<Progress>().menu_cards()) {
        SCOPED_TRACE(room_name(level));
        const SpriteRef sprite = level_icon(player.game(), level);
        ASSERT_TRUE(sprite && sprite->skeleton());
        SkeletonPlayer icon(sprite->skeleton());
        ASSERT_TRUE(icon.set_animation("action"));
        // Compares with a frame a third of the way in, since a looping animation may end in the
        // pose it began with.
        EXPECT_NE(corners_at(icon, 0), corners_at(icon, icon.frame_count() / 3));

        const Image atlas = read_png(icon.data()->atlas).value();
        // For scale, 1024 by 512 is 524,288 pixels and passes; 1024 by 1024 is 1,048,576 and does
        // not.
        EXPECT_LT(atlas.width * atlas.height, most_atlas_pixels);
        atlases.insert(icon.data()->atlas);
        // Platformer tracks count as one subject because they share an atlas. Sets drop
        // duplicates, so if two other levels shared one, there would be fewer atlases than
        // subjects.
        subjects.insert(is_platformer_track(level) ? Room::ride : level);
    }
    EXPECT_EQ(atlases.size(), subjects.size());
}

}  // namespace
}  // namespace tt

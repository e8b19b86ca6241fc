/*
 * Checks that separately made pieces of squirrel art agree with each other. The first test puts
 * the bag in her hands and the real bag into the same room coordinates and compares them corner by
 * corner. The second compares the size in texels of each costume's pieces in its own view files
 * with that in the whole skeleton.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/scenery/wardrobe.h"
#include "engine/graphics/image.h"
#include "engine/skeleton/skeleton_player.h"

namespace tt {
namespace {

SkeletonPlayer playing(const char* file, const char* animation) {
    SkeletonPlayer player(load_skeleton(std::filesystem::path(TALLYTAIL_ASSETS) / "sd" / file).data);
    EXPECT_TRUE(player.set_animation(animation)) << animation;
    return player;
}

// Corners come in drawing order, four to a part, and in room coordinates, so two skeletons with
// different scales can be compared index by index.
std::vector<Vec2> drawn_corners(const SkeletonPlayer& player, const Placement& placement) {
    std::vector<Vec2> corners;
    player.for_each_part([&](const SkeletonPart& part) {
        for (const Vec2 corner : part.corners) corners.push_back(placement.to_room(corner));
    });
    return corners;
}

TEST(SquirrelArt, HandsTheBagOverWithoutAJump) {
    const Placement bag_place{{916, 495}, {1, 1}, 2};
    const Vec2 scale{1 / 1.85, 1 / 1.81};
    // The bag lies at (350, 253) in her own units. Scaled, that is about (189.2, 139.8), which
    // puts her at about (726.8, 355.2) so that her bag meets the real one.
    const Placement squirrel_place{bag_place.position - Vec2{350, 253} * scale, scale};

    SkeletonPlayer brought = playing("mg_6_assets/belka_fas.json", "action_rukzak_show");
    // She is compared on the last frame of bringing the bag, but on the first frame of fetching
    // it: those are the moments when one bag takes over from the other.
    brought.set_frame(brought.frame_count() - 1);
    const SkeletonPlayer fetching = playing("mg_6_assets/belka_fas.json", "action_rukzak_close");

    for (const auto& [squirrel, rest] : {std::pair{brought, "idle_2"}, std::pair{fetching, "idle_1"}}) {
        const auto hers = drawn_corners(squirrel, squirrel_place);
        const auto real = drawn_corners(playing("g4_assets_14/g-14_bag.json", rest), bag_place);
        ASSERT_FALSE(real.empty());
        // Both lists must be equally long before the loop uses one index for both.
        ASSERT_EQ(hers.size(), real.size()) << "only the bag may show beside " << rest;
        // The two atlases differ in resolution, and so do their margins.
        for (std::size_t i = 0; i < real.size(); ++i) {
            EXPECT_NEAR(hers[i].x, real[i].x, 1.5) << rest;
            EXPECT_NEAR(hers[i].y, real[i].y, 1.5) << rest;
        }
    }
}

// A piece's size in its atlas's texels.
Vec2 texels(const SkeletonData& skeleton, const SkeletonData::Piece& piece) {
    // The uv rectangle holds shares of the atlas, so a width of 0.25 in an atlas 1024 wide is 256
    // texels.
    const PngReader atlas(skeleton.atlas);
    return {piece.uv.width() * atlas.width(), piece.uv.height() * atlas.height()};
}

// Each costume's views paint every piece of it as large as the whole atlas does: a view that held another
// costume's art, or none, would show her bare.
TEST(SquirrelArt, EachCostumesViewsHoldItsArt) {
    for (const auto& [whole_file, dressed_in] :
         {std::pair{"belka_fas", &Wardrobe::front_view_in}, std::pair{"belka2", &Wardrobe::side_view_in}}) {
        const auto whole = load_skeleton(std::filesystem::path(TALLYTAIL_ASSETS) / "sd/mg_6_assets" /
                                         (std::string(whole_file) + ".json"))
                               .data;
        ASSERT_TRUE(whole) << whole_file;
        for (int costume = 0; costume < std::ssize(whole->skins); ++costume) {
            const auto dressed = load_skeleton(std::filesystem::path(TALLYTAIL_ASSETS) / dressed_in(costume)).data;
            ASSERT_TRUE(dressed) << dressed_in(costume);
            // Pieces are paired by index below, so a view has to keep the whole skeleton's list
            // even for pieces it does not paint.
            ASSERT_EQ(dressed->pieces.size(), whole->pieces.size());
            const auto skin = std::ranges::find(dressed->skins, Wardrobe{[=] { return costume; }}.skin());
            ASSERT_NE(skin, dressed->skins.end());
            // Bit k stands for the skin at index k, so the third skin gives 4. The index is found
            // in the view but tested on the whole skeleton's pieces, so both files must list their
            // skins in the same order.
            const std::uint64_t worn = std::uint64_t{1} << (skin - dressed->skins.begin());
            for (std::size_t i = 0; i < whole->pieces.size(); ++i) {
                // Pieces that this costume does not wear may differ in the view.
                if ((whole->pieces[i].skins & worn) == 0) continue;
                const Vec2 kept = texels(*dressed, dressed->pieces[i]);
                const Vec2 full = texels(*whole, whole->pieces[i]);
                EXPECT_NEAR(kept.x, full.x, 0.5) << dressed_in(costume) << " piece " << i;
                EXPECT_NEAR(kept.y, full.y, 0.5) << dressed_in(costume) << " piece " << i;
            }
        }
    }
}

}  // namespace
}  // namespace tt

/*
 * Draws pictures through the real graphics in an offscreen window to check two shortcuts for
 * skeleton pieces: outlines that leave out transparent area, and solid middles that hide what lies
 * beneath. Markup is rendered to a raster, measured, saved as a one-bone skeleton with its atlas,
 * loaded again and drawn into a screenshot. Outlined or covered drawings are then compared with
 * the plain ones. Both shortcuts are given as fractions of the picture, and an empty value
 * switches them off.
 */
#include "baker/rig/outline.h"

#include <gtest/gtest.h>

#include "engine/graphics/graphics.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/window/window.h"
#include "support/temp_folder.h"

namespace tt::bake {
namespace {

constexpr Rect picture_area{0, 0, 100, 100};
constexpr Rect view{0, 0, 150, 150};
// Twice the view in each direction, so one unit of the view covers two pixels.
constexpr Vec2 port{300, 300};
constexpr Colour background = Colour::hex(0x3a6d9e);
// Other triangles interpolate a little differently: a software renderer places vertices to a 256th of a pixel.
constexpr int most_rounding = 4;

struct Picture {
    std::string name;
    std::string markup;
};

// Shapes with different difficulties: a soft edge, a hole in the middle, and a faint dot that an
// outline must not cut off although it is barely visible. Later tests pick the disc and the star
// by index, so the order matters.
const std::vector<Picture> pictures{
    {"a disc that fades at its edge, striped",
     R"svg(<defs><radialGradient id="g"><stop offset="0.8" stop-color="#f80"/>
          <stop offset="1" stop-color="#f80" stop-opacity="0"/></radialGradient></defs>
        <circle cx="50" cy="50" r="46" fill="url(#g)"/>
        <path d="M12 40h76M12 52h76" stroke="#1c3" stroke-width="3"/>)svg"},
    {"a ring", R"svg(<circle cx="50" cy="50" r="36" fill="none" stroke="#a24" stroke-width="16"/>)svg"},
    {"a star with a faint tip", R"svg(<path d="M50 2L62 38L98 38L69 60L80 96L50 74L20 96L31 60L2 38L38 38z"
        fill="#fc3"/><circle cx="50" cy="3" r="1" fill="#fff" opacity="0.05"/>)svg"},
};

// Keeps a window, its graphics and a folder for the skeletons that a test writes. A test makes
// sprites with skeleton or stacked and passes them to drawn, which returns the pixels of one
// frame. The graphics are built from the log and the window and so must be declared after both.
class PieceOutlines : public testing::Test {
protected:
    // The picture as a one-piece skeleton, with this outline.
    OwnedSprite skeleton(const Raster& picture, std::vector<Vec2> outline) {
        // Moves the picture so that its middle lies on the root bone; it then turns and scales
        // about its centre. An empty outline means that the whole rectangle is drawn.
        return stacked(
            picture, {{0, picture_area.moved({-50, -50}), {0, 0, 1, 1}, SkeletonData::every_skin, std::move(outline)}});
    }

    // Pieces that all show the picture, the last on top.
    OwnedSprite stacked(const Raster& picture, std::vector<SkeletonData::Piece> pieces) {
        // A fresh name for each sprite keeps a later one from overwriting files of an earlier one
        // in the same test.
        const std::string name = std::to_string(++files_);
        write_png(folder_.path() / (name + ".png"), picture.image());
        SkeletonData data{.atlas = name + ".png", .size = picture_area.size(), .skins = {"default"}};
        data.bones = {{.name = "root"}};
        data.pieces = std::move(pieces);
        data.animations = {{.name = "still"}};
        save_skeleton(folder_.path() / (name + ".json"), data);
        return graphics_.load(folder_.path() / (name + ".json"));
    }

    Image drawn(const SpriteRef& sprite, const Look& look) {
        // The skeleton is drawn at the centre of the view, where it has room to turn: the diagonal
        // of the picture is about 141 units and the view is 150 wide.
        Canvas& canvas = graphics_.begin_frame(view, port, background);
        canvas.draw(sprite, SkeletonPlayer(sprite->skeleton()), view.centre(), look);
        graphics_.end_frame();
        return graphics_.screenshot();
    }

    TempFolder folder_;
    int files_ = 0;
    Log log_;
    Window window_{{.width = 300, .height = 300, .offscreen = true}};
    Graphics graphics_{log_, &window_};
};

TEST_F(PieceOutlines, ShowWhatTheWholeRectangleShows) {
    // Turned, shrunk, mirrored and tinted, so that the edges of the triangles fall differently on
    // the pixels. The negative height flips the winding of the triangles.
    const std::vector<Look> looks{
        {.scale = {1, 1}},
        {.scale = {0.6, 0.6}, .angle = 17},
        {.scale = {1.3, -1.1}, .angle = 128},
        {.scale = {0.9, 0.9}, .angle = 61, .colour = Colour::hex(0x80ff80), .alpha = 0.6},
    };
    for (const auto& [name, markup] : pictures) {
        const Raster picture = render(markup, picture_area, 1);
        const std::vector<Vec2> outline = outline_of(picture);
        ASSERT_FALSE(outline.empty()) << name;
        const OwnedSprite outlined = skeleton(picture, outline);
        const OwnedSprite whole = skeleton(picture, {});
        for (const Look& look : looks) {
            const Image expected = drawn(whole, look);
            const Image seen = drawn(outlined, look);
            // The largest difference in a single colour channel; an average would hide a few
            // missing pixels at an edge.
            int most = 0;
            for (std::size_t at = 0; at < seen.pixels.size(); ++at)
                most = std::max(most, std::abs(seen.pixels[at] - expected.pixels[at]));
            EXPECT_LE(most, most_rounding) << name << ", turned " << look.angle;
        }
    }
}

TEST_F(PieceOutlines, SpareWhatIsTransparentWhereThatIsWorthIt) {
    const auto share = [](const std::string& markup, const Rect& area = picture_area) {
        return area_of(outline_of(render(markup, area, 1)));
    };
    // The disc of radius 46 covers about 0.66 of the picture, so this leaves room for a simple
    // outline around it.
    EXPECT_LT(share(pictures[0].markup), 0.85);
    EXPECT_LT(share(pictures[2].markup), 0.75);
    // An area of 0 means that no outline was made: here the picture is too small to gain from one,
    // and in the next line the shape nearly fills its rectangle.
    EXPECT_EQ(share(R"svg(<circle cx="5" cy="5" r="5"/>)svg", {0, 0, 10, 10}), 0);
    EXPECT_EQ(share(R"svg(<rect x="1" y="1" width="98" height="98" opacity="0.5"/>)svg"), 0);
}

TEST_F(PieceOutlines, SolidMiddlesReadOnlyOpaqueTexels) {
    for (const auto& [name, markup] : pictures) {
        const Raster picture = render(markup, picture_area, 1);
        const Rect solid = solid_of(picture);
        // A picture may have no solid middle, and then there is nothing to check.
        if (solid.width() <= 0) continue;
        const Image image = picture.image();
        // A texel away each way is still read by the filter.
        const int left = static_cast<int>(std::floor(solid.left * image.width)) - 1;
        // Rounding up already gives the texel after the last one covered: a right edge at 0.8 of
        // 100 texels covers up to 79 and reads 80. The left and top edges need the extra step of
        // one.
        const int right = static_cast<int>(std::ceil(solid.right * image.width));
        const int top = static_cast<int>(std::floor(solid.top * image.height)) - 1;
        const int bottom = static_cast<int>(std::ceil(solid.bottom * image.height));
        ASSERT_TRUE(left >= 0 && top >= 0 && right < image.width && bottom < image.height) << name;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x)
                ASSERT_EQ(image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3], 255) << name;
        }
    }
    const auto share = [](const std::string& markup) {
        const Rect solid = solid_of(render(markup, picture_area, 1));
        return solid.width() * solid.height();
    };
    // The disc is opaque out to 0.8 of its radius of 46, which is 36.8. The largest square inside
    // that has an area of about 2708, or 0.27 of the picture.
    EXPECT_GT(share(pictures[0].markup), 0.25);
    EXPECT_GT(share(pictures[2].markup), 0.1);
    // A large shape that is half transparent must not count as solid, since what lies beneath
    // shows through it.
    EXPECT_EQ(share(R"svg(<rect x="1" y="1" width="98" height="98" opacity="0.5"/>)svg"), 0);
}

// Honest solid middles change no pixel; one that claims too much shows that what it covers is not drawn.
TEST_F(PieceOutlines, WhatSolidMiddlesCoverIsNotDrawn) {
    const Raster disc = render(pictures[0].markup, picture_area, 1);
    // Small enough to lie wholly beneath the solid middle of the disc, so the lower piece can be
    // skipped without a visible change.
    const Rect under{-15, -15, 15, 15};
    const Rect over = picture_area.moved({-50, -50});
    const auto stack = [&](const Raster& picture, const Rect& below, const Rect& solid) {
        const Rect all{0, 0, 1, 1};
        return stacked(picture, {{0, below, all, SkeletonData::every_skin, outline_of(picture)},
                                 {0, over, all, SkeletonData::every_skin, outline_of(picture), solid}});
    };
    for (const Look& look : {Look{}, Look{.scale = {0.8, 0.8}, .angle = 33}}) {
        const Image expected = drawn(stack(disc, under, {}), look);
        // Exact equality is possible here, unlike for outlines, because both drawings use the same
        // triangles on top.
        EXPECT_EQ(drawn(stack(disc, under, solid_of(disc)), look).pixels, expected.pixels) << look.angle;
    }

    const Raster star = render(pictures[2].markup, picture_area, 1);
    // The star on top is transparent in this corner, and a small star lies beneath with its filled
    // middle at the centre of the rectangle, -34, 32.
    const Rect in_a_bare_corner{-44, 22, -24, 42};
    const auto corner_pixel = [&](const Rect& claimed) {
        const Image image = drawn(stack(star, in_a_bare_corner, claimed), {});
        // The centre of the view is at 75, 75 and a unit is two pixels, so the spot is column 82
        // of row 214, at four bytes a pixel.
        const std::size_t at = (static_cast<std::size_t>(2 * (75 + 32)) * image.width + 2 * (75 - 34)) * 4;
        return std::vector<std::uint8_t>(image.pixels.begin() + at, image.pixels.begin() + at + 3);
    };
    const std::vector<std::uint8_t> bare{background.red, background.green, background.blue};
    // Without a claim the lower star shows through. With the false claim that the whole top piece
    // is solid it is left out, and the bare background remains.
    EXPECT_NE(corner_pixel({}), bare);
    EXPECT_EQ(corner_pixel({0, 0, 1, 1}), bare);
}

}  // namespace
}  // namespace tt::bake

/*
 * Loads small generated pictures without a window and checks their geometry, frames, lifetime and
 * pixel arithmetic. The fixture writes one PNG that carries its own picture information, and a
 * test may overwrite it before loading through Graphics. The remaining tests work on raw rows of
 * four bytes per pixel: premultiply changes them in place, and Shrinker takes them one by one
 * before it hands over the smaller image.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/graphics/decoder.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/shrinker.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

// All with no window.
class SpriteTest : public testing::Test {
protected:
    // Two frames of 4 by 1 pixels, with one pixel each: the first and the last.
    SpriteTest() {
        dots.pixels[3] = dots.pixels[31] = 255;
        write_png(file, dots, PictureInfo{2, {100, 40}, {20, 0, 100, 20}});
    }

    TempFolder folder;
    // Built from the folder's path, so it must be declared after folder, just as log must come
    // before graphics.
    std::filesystem::path file = folder.path() / "dots.png";
    Image dots{8, 1, std::vector<std::uint8_t>(32)};
    Log log;
    Graphics graphics{log};
};

TEST_F(SpriteTest, BoundsAndMaskFollowTheOriginAndJoinAllFrames) {
    const OwnedSprite sprite = graphics.load(file);
    // The origin starts at the middle, (50, 20), of the 100 by 40 size. The picture fills x 20 to
    // 100, so each of its four pixels is 20 wide: the first covers -30 to -10, the last 30 to 50,
    // and the middle two are clear in both frames.
    EXPECT_EQ(sprite->area(), (Rect{-50, -20, 50, 20}));
    EXPECT_EQ(sprite->opaque_bounds(), (Rect{-30, -20, 50, 0}));
    EXPECT_TRUE(sprite->covers({-20, -10}));
    EXPECT_FALSE(sprite->covers({0, -10}));
    EXPECT_TRUE(sprite->covers({50, 0}));
    EXPECT_FALSE(sprite->covers({-40, -10}));
    sprite->set_origin({0, 0});
    EXPECT_TRUE(sprite->covers({30, 10}));
}

TEST_F(SpriteTest, OnlyAPlainFileIsCutIntoTheFramesAskedFor) {
    // The file's own count of 2 wins over the 4 asked for.
    EXPECT_EQ(graphics.load(file, 4)->frames(), 2);
    write_png(file, dots);
    const OwnedSprite plain = graphics.load(file, 4);
    EXPECT_EQ(plain->frames(), 4);
    EXPECT_EQ(plain->size(), (Vec2{2, 1}));
}

TEST_F(SpriteTest, MissingAndDamagedFilesGiveNothing) {
    for (const char* name : {"bad.png", "bad.json"}) {
        EXPECT_FALSE(graphics.load(folder.path() / name));
        std::ofstream(folder.path() / name) << "rubbish";
        EXPECT_FALSE(graphics.load(folder.path() / name));
    }
}

TEST_F(SpriteTest, ReferencesAndCountsEndWithTheOwner) {
    OwnedSprite sprite = graphics.load(file);
    Surface surface = graphics.make_surface(Vec2{10, 10});
    const SpriteRef ref = sprite;
    EXPECT_TRUE(ref == sprite);
    EXPECT_EQ(graphics.live_pictures(), 1);
    EXPECT_EQ(graphics.live_surfaces(), 1);

    // ref outlives the sprite, so it has to notice that its target is gone.
    sprite = nullptr;
    surface = {};
    EXPECT_TRUE(ref == SpriteRef());
    EXPECT_THROW(ref->size(), std::logic_error);
    EXPECT_EQ(graphics.live_pictures() + graphics.live_surfaces(), 0);
}

// One translucent pixel in a row makes the whole row be multiplied by each pixel's own opacity.
TEST(PremultiplyTest, ScalesColoursByOpacityAndTellsAnOpaqueRow) {
    struct Case {
        std::vector<std::uint8_t> row, expected;
        bool opaque;
    };
    // In the second row 200 * 128 / 255 is 100.4, which rounds to 100. In the third, full
    // transparency wipes the colour out.
    const Case cases[] = {
        {{10, 200, 255, 255, 0, 1, 2, 255}, {10, 200, 255, 255, 0, 1, 2, 255}, true},
        {{10, 200, 255, 255, 200, 100, 50, 128}, {10, 200, 255, 255, 100, 50, 25, 128}, false},
        {{255, 255, 255, 0, 9, 9, 9, 1}, {0, 0, 0, 0, 0, 0, 0, 1}, false},
    };
    for (Case test : cases) {
        EXPECT_EQ(premultiply(test.row), test.opaque);
        EXPECT_EQ(test.row, test.expected);
    }
}

TEST(PremultiplyTest, RoundsEveryColourAndOpacityExactly) {
    std::vector<std::uint8_t> row;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int colour = 0; colour < 256; ++colour) {
            row.insert(row.end(), {static_cast<std::uint8_t>(colour), 255, 0, static_cast<std::uint8_t>(alpha)});
        }
    }
    row.insert(row.end(), {128, 255, 0, 128});  // one more, as rows come in every width
    const std::vector<std::uint8_t> straight = row;
    premultiply(row);
    for (std::size_t at = 0; at < row.size(); at += 4) {
        const int alpha = straight[at + 3];
        // No product lands exactly on a half, since 255 is odd, so the direction of rounding ties
        // cannot matter.
        const auto expected = [&](int colour) { return std::lround(colour * alpha / 255.0); };
        ASSERT_EQ((std::vector<long>{row[at], row[at + 1], row[at + 2], row[at + 3]}),
                  (std::vector<long>{expected(straight[at]), expected(255), 0, alpha}))
            << "at pixel " << at / 4;
    }
}

TEST_F(SpriteTest, ALargePictureIsShrunkWithoutDarkeningItsEdges) {
    Image stripes{1000, 600, std::vector<std::uint8_t>(1000 * 600 * 4, 200)};
    // Opaque and clear columns alternate. Multiplied first, each pair shrinks to colour (200 + 0)
    // / 2 = 100 and opacity 255 / 2, rounded to 128. Dividing 100 by that opacity gives about 200
    // again, so the edge is no darker.
    for (std::size_t at = 3; at < stripes.pixels.size(); at += 4) stripes.pixels[at] = at % 8 == 3 ? 255 : 0;
    EXPECT_FALSE(premultiply(stripes.pixels));
    Shrinker shrinker({1000, 600}, {500, 300});
    for (int y = 0; y < stripes.height; ++y) shrinker.add_row(stripes.row(y));
    const Image small = shrinker.take_rows();
    EXPECT_EQ(small.width, 500);
    EXPECT_EQ(small.height, 300);
    EXPECT_EQ(std::vector(small.pixels.end() - 4, small.pixels.end()), (std::vector<std::uint8_t>{100, 100, 100, 128}));
}

}  // namespace
}  // namespace tt

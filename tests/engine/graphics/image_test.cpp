/*
 * Checks that PNG files written here come back with the same pixels, picture information and kind
 * of alpha. Libpng's simplified interface serves as the other program, reading what was written
 * and writing a file to be read in turn. Missing, damaged and truncated files must yield an empty
 * result rather than pixels.
 */
#include "engine/graphics/image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>

#include "engine/base/random.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

class ImageFile : public testing::Test {
protected:
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "picture.png";
    // The last pixel's colours exceed its alpha, which premultiplied ones could not, so a
    // conversion on the way would change it.
    const Image image{2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 8, 7, 6}};
};

TEST_F(ImageFile, KeepsPixelsAndMeasures) {
    ASSERT_TRUE(write_png(file, image, PictureInfo{2, {40, 30.5}, {1.25, 2, 30, 20}}));
    EXPECT_EQ(read_png(file).value().pixels, image.pixels);
    const PictureInfo info = read_picture_info(file).value();
    EXPECT_EQ(info.frames, 2);
    EXPECT_EQ(info.size, (Vec2{40, 30.5}));
    EXPECT_EQ(info.stored, (Rect{1.25, 2, 30, 20}));

    // With no information given, the stored area falls back to the whole image, 2 by 2.
    ASSERT_TRUE(write_png(file, image));
    EXPECT_EQ(read_picture_info(file).value().stored, (Rect{0, 0, 2, 2}));
}

TEST_F(ImageFile, OtherProgramsReadOursAndWeReadTheirs) {
    Image noise{301, 700, std::vector<std::uint8_t>(301 * 700 * 4)};  // four bands that do not compress
    Random random;
    for (std::uint8_t& byte : noise.pixels) byte = random.between(0, 255);
    ASSERT_TRUE(write_png(file, noise));
    EXPECT_TRUE(read_png(file).value().pixels == noise.pixels);

    png_image theirs{.version = PNG_IMAGE_VERSION};
    std::vector<std::uint8_t> pixels(noise.pixels.size());
    ASSERT_TRUE(png_image_begin_read_from_file(&theirs, file.c_str()));
    ASSERT_TRUE(png_image_finish_read(&theirs, nullptr, pixels.data(), 0, nullptr));
    // This overwrites our file with libpng's own encoding of the same pixels, so the next read is
    // of a foreign file.
    ASSERT_TRUE(png_image_write_to_file(&theirs, file.c_str(), 0, pixels.data(), 0, nullptr));
    EXPECT_TRUE(read_png(file).value().pixels == noise.pixels);
}

TEST_F(ImageFile, APremultipliedImageIsMarkedAndStillAnOrdinaryPng) {
    Image premultiplied = image;
    premultiply(premultiplied);
    Image opaque{1, 1, {1, 2, 3, 255}};
    // At full alpha, premultiplying changes no byte, so the mark is set by hand. The reader must
    // report the alpha as opaque and still give the mark back.
    opaque.premultiplied = true;
    const struct {
        const Image& written;
        Alpha read;
    } cases[] = {{image, Alpha::straight}, {premultiplied, Alpha::premultiplied}, {opaque, Alpha::opaque}};
    for (const auto& [written, read] : cases) {
        ASSERT_TRUE(write_png(file, written));
        EXPECT_EQ(PngReader(file).alpha(), read);
        const Image back = read_png(file).value();
        EXPECT_EQ(back.pixels, written.pixels);
        EXPECT_EQ(back.premultiplied, written.premultiplied);

        png_image theirs{.version = PNG_IMAGE_VERSION};
        EXPECT_TRUE(png_image_begin_read_from_file(&theirs, file.c_str()));
        // Beginning a read allocates state that finishing it would release; here it is not
        // finished.
        png_image_free(&theirs);
    }
}

TEST_F(ImageFile, GivesNothingForAMissingOrDamagedFile) {
    EXPECT_FALSE(read_png(file));
    EXPECT_FALSE(read_picture_info(file));
    EXPECT_FALSE(write_png(folder.path() / "no/such/folder.png", image));

    ASSERT_TRUE(write_png(file, image, PictureInfo{0, {40, 30}, {0, 0, 40, 30}}));
    EXPECT_FALSE(read_picture_info(file));

    // The closing IEND chunk takes 12 bytes and the checksum before it 4, so the four letters land
    // on the last data bytes of the chunk before, which then fails its checksum.
    constexpr int into_the_pixels = -20;
    std::fstream(file, std::ios::in | std::ios::out).seekp(into_the_pixels, std::ios::end) << "oops";
    EXPECT_FALSE(read_png(file));
    // Twenty bytes hold the signature, the header chunk's length and type, and the width, but not
    // the height.
    std::filesystem::resize_file(file, 20);
    EXPECT_FALSE(read_png(file));
}

}  // namespace
}  // namespace tt

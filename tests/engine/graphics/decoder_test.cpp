/*
 * Writes small pictures as PNG files, decodes them into textures with a real renderer and reads
 * the pixels back. A straight image and its premultiplied twin go through the same steps and must
 * end as the same bytes with the same opaque flag.
 */
#include "engine/graphics/decoder.h"

#include <gtest/gtest.h>

#include "engine/graphics/gles/gles_renderer.h"
#include "engine/window/window.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

class DecoderTest : public testing::Test {
protected:
    struct Loaded {
        Image pixels;
        bool opaque;
    };

    Loaded load(const Image& image) {
        const std::filesystem::path file = folder.path() / "picture.png";
        EXPECT_TRUE(write_png(file, image));
        const auto textures = decode_picture(*renderer, file, 1, 1);
        EXPECT_EQ(textures.size(), 1);
        return {renderer->read(textures.front()), textures.front()->opaque};
    }

    TempFolder folder;
    // The renderer is made from the window, so the window has to be declared before it; it is also
    // destroyed after it.
    Window window{{.width = 64, .height = 64, .offscreen = true}};
    std::unique_ptr<Renderer> renderer = make_gles_renderer(window);
};

// Baked pictures come premultiplied; the renderer must get the same bytes from them as from a straight file.
TEST_F(DecoderTest, APremultipliedFileGivesTheTexturesOfItsStraightOne) {
    // The alphas include both ends and their neighbours, 0, 1, 254 and 255, where rounding or a
    // wrong test for opacity would show.
    const Image translucent{3, 2, {200, 100, 50,  0, 200, 100, 50,  128, 10, 20, 30, 255,  //
                                   255, 255, 255, 1, 90,  180, 240, 255, 7,  7,  7,  254}};
    const Image opaque{2, 1, {200, 100, 50, 255, 1, 2, 3, 255}};
    for (const Image& straight : {translucent, opaque}) {
        Image premultiplied = straight;
        // This changes the copy in place, and its result is the opacity expected of both textures.
        const bool is_opaque = premultiply(premultiplied);
        const Loaded from_straight = load(straight);
        const Loaded from_premultiplied = load(premultiplied);
        EXPECT_EQ(from_straight.pixels.pixels, premultiplied.pixels);
        EXPECT_EQ(from_premultiplied.pixels.pixels, premultiplied.pixels);
        EXPECT_EQ(from_straight.opaque, is_opaque);
        EXPECT_EQ(from_premultiplied.opaque, is_opaque);
    }
}

}  // namespace
}  // namespace tt

/*
 * Runs the renderer on offscreen windows, checking both what it costs in memory and what it
 * paints. The memory tests draw a small burst first, measure, draw a larger one and measure again,
 * so that one-time costs fall outside the difference. The painting tests draw on a small screen,
 * read it back and compare pixels, either with worked values or with the same picture drawn
 * another way.
 */
#include "engine/graphics/gles/gles_renderer.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "engine/graphics/resample.h"
#include "engine/window/window.h"

namespace tt {
namespace {

constexpr PixelSize screen_size{1280, 720};

// The first two numbers in statm are the total and the resident size, both counted in pages, hence
// the multiplication by the page size before dividing by the bytes in a megabyte.
double resident_megabytes() {
    long all_pages = 0;
    long resident_pages = 0;
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
    return static_cast<double>(resident_pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// As a kept screen draws a frame: pass after pass handed on at once, each blending over the whole screen.
void draw_passes_in_a_burst(Renderer& renderer, const std::shared_ptr<Texture>& screen, int passes) {
    const Rgba faint{10, 10, 10, 10};
    const auto cover = triangles(Rect::at({}, screen_size.as_vector()).corners(), {}, {faint, faint, faint, faint});
    renderer.begin_frame(screen);
    for (int pass = 0; pass < passes; ++pass) {
        // The faint colour is translucent, so the layers have to be blended one over another and
        // none can stand in for those below.
        for (int layer = 0; layer < 20; ++layer) renderer.draw({.target = screen}, nullptr, cover);
        renderer.finish_pass();
    }
    renderer.present(screen);
}

TEST(GlesRendererTest, PassesHandedOnInABurstDoNotPileUpMemory) {
    Window window{{.width = screen_size.width, .height = screen_size.height, .offscreen = true}};
    const std::unique_ptr<Renderer> renderer = make_gles_renderer(window);
    const std::shared_ptr<Texture> screen = renderer->make_texture(screen_size);
    draw_passes_in_a_burst(*renderer, screen, 2);  // the renderer's own first costs
    const double before = resident_megabytes();
    draw_passes_in_a_burst(*renderer, screen, 60);
    // The second burst has 60 passes of 20 layers, 1200 draws over the whole screen, against 40 in
    // the first. Memory that grew with the number of passes would show here as megabytes.
    EXPECT_LT(resident_megabytes() - before, 4);
}

// Large blocks may be mapped apart from the heap proper, and mallinfo2 counts those in hblkhd
// rather than uordblks. A picture's pixels can be such a block, so both are added.
std::size_t heap_bytes_in_use() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Pictures drawn in a burst of passes, each ended by a change of target, as when pictures drawn into others are
// drawn on the screen, and let go of once the frame is shown, as a room's are when it ends; then quiet frames.
void draw_pictures_in_a_burst(Renderer& renderer, const std::shared_ptr<Texture>& screen, int count, PixelSize size) {
    const std::shared_ptr<Texture> aside = renderer.make_texture({64, 64});
    const auto cover = triangles(Rect::at({}, screen_size.as_vector()).corners(), Rect{0, 0, 1, 1}.corners(),
                                 {untinted, untinted, untinted, untinted});
    std::vector<std::shared_ptr<Texture>> pictures;
    renderer.begin_frame(screen);
    for (int made = 0; made < count; ++made) {
        pictures.push_back(renderer.make_texture(size));
        renderer.clear(pictures.back(), {90, 60, 30, 128});
        // Drawing into the side texture between draws on the screen is what changes the target,
        // twice for each picture.
        renderer.draw({.target = aside}, pictures.back(), cover);
        for (int layer = 0; layer < 20; ++layer) renderer.draw({.target = screen}, pictures.back(), cover);
    }
    renderer.present(screen);
    // This gives up the test's own references; the renderer may still hold some for work handed
    // on, which the quiet frames below give it occasion to drop.
    pictures.clear();
    for (int frame = 0; frame < 3; ++frame) {
        renderer.begin_frame(screen);
        renderer.clear(aside, {});
        renderer.present(screen);
    }
}

TEST(GlesRendererTest, PicturesLetGoOfAfterABurstOfPassesAreFreed) {
    Window window{{.width = screen_size.width, .height = screen_size.height, .offscreen = true}};
    const std::unique_ptr<Renderer> renderer = make_gles_renderer(window);
    const std::shared_ptr<Texture> screen = renderer->make_texture(screen_size);
    draw_pictures_in_a_burst(*renderer, screen, 1, {4, 4});  // the renderer's own first costs
    const std::size_t before = heap_bytes_in_use();
    constexpr PixelSize picture_size{1024, 1024};
    draw_pictures_in_a_burst(*renderer, screen, 8, picture_size);
    // The last picture drawn from stays bound until another is.
    const std::size_t picture_bytes = std::size_t{4} * picture_size.width * picture_size.height;
    // A picture takes 4 MiB and the eight together 32 MiB. The bound of 6 MiB above the start
    // leaves room for the one still bound and half as much again for the rest, but not for a
    // second picture.
    EXPECT_LT(heap_bytes_in_use(), before + picture_bytes * 3 / 2);
}

// Every pixel differs from its neighbours and from the same place upside down, so that a picture placed wrongly shows.
Image gradient(PixelSize size) {
    Image image{size.width, size.height, {}};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Both sides of the screen used are below 256, so neither x nor y wraps and no two
            // pixels are alike.
            const Rgba pixel{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                             static_cast<std::uint8_t>(x ^ y), 255};
            image.pixels.insert(image.pixels.end(), pixel.begin(), pixel.end());
        }
    }
    return image;
}

// The members are initialised in the order they are declared: the renderer needs the window, and
// the screen needs the renderer.
struct SmallScreen {
    static constexpr PixelSize size{200, 120};
    Window window{{.width = size.width, .height = size.height, .offscreen = true}};
    std::unique_ptr<Renderer> renderer = make_gles_renderer(window);
    std::shared_ptr<Texture> screen = renderer->make_texture(size);

    Rgba pixel(const Image& image, Vec2 at) const {
        // The image must be as wide as the screen, since rows are counted by the screen's width:
        // {20, 20} is pixel 20 * 200 + 20 = 4020, whose bytes start at 16080.
        const std::size_t first = (static_cast<std::size_t>(at.y) * size.width + static_cast<std::size_t>(at.x)) * 4;
        return {image.pixels[first], image.pixels[first + 1], image.pixels[first + 2], image.pixels[first + 3]};
    }
};

TEST(GlesRendererTest, ABatchIsPaintedTriangleByTriangleAsItsTintsSay) {
    SmallScreen small;
    Renderer& renderer = *small.renderer;
    const std::shared_ptr<Texture> picture = renderer.make_texture({8, 8});
    Image orange{8, 8, {}};
    for (int pixel = 0; pixel < 64; ++pixel) orange.pixels.insert(orange.pixels.end(), {200, 100, 50, 255});
    renderer.write(picture, 0, orange);
    const Rgba half{128, 128, 128, 128};
    const Rgba red{255, 0, 0, 255};
    std::vector<Vertex> batch;
    // The quads go into one batch, so the tint has to change between triangles of a single draw;
    // returning to untinted at the end shows that no tint carries over.
    for (const auto& [left, tint] :
         std::vector<std::pair<double, Rgba>>{{0, untinted}, {40, half}, {80, red}, {120, untinted}}) {
        const auto quad = triangles(Rect::at({left, 0}, {40, 40}).corners(), whole_texture.corners(), tint);
        batch.insert(batch.end(), quad.begin(), quad.end());
    }
    renderer.clear(small.screen, {0, 0, 0, 255});
    renderer.draw({.target = small.screen}, picture, batch);
    const Image drawn = renderer.read(small.screen);
    EXPECT_EQ(small.pixel(drawn, {20, 20}), (Rgba{200, 100, 50, 255}));
    // The half tint scales the colour by 128 / 255, so 200, 100, 50 become 100, 50, 25. Over
    // opaque black the remaining half adds no colour but brings alpha back to 255.
    EXPECT_EQ(small.pixel(drawn, {60, 20}), (Rgba{100, 50, 25, 255}));
    EXPECT_EQ(small.pixel(drawn, {100, 20}), (Rgba{200, 0, 0, 255}));
    EXPECT_EQ(small.pixel(drawn, {140, 20}), (Rgba{200, 100, 50, 255}));
}

// Drawn unfiltered, it is copied; drawn filtered, pixel for pixel, it must come out the same.
TEST(GlesRendererTest, APictureOfTheTargetsSizeIsCopiedAsItWouldBeDrawn) {
    SmallScreen small;
    Renderer& renderer = *small.renderer;
    const std::shared_ptr<Texture> picture = renderer.make_texture(SmallScreen::size);
    renderer.write(picture, 0, gradient(SmallScreen::size));
    const Rect everywhere = Rect::at({}, SmallScreen::size.as_vector());
    const auto shown = [&](bool unfiltered, std::optional<Rect> clip, Blend blend) {
        picture->unfiltered = unfiltered;
        // Normal blending of an opaque picture must equal plain replacement, which is what allows
        // a copy there. The gradient's alpha is 255 throughout, so the flag is true to its pixels.
        picture->opaque = blend == Blend::normal;
        // The grey is repainted before each draw, so pixels written outside the clip, or missed
        // inside it, differ between the two results.
        renderer.clear(small.screen, {9, 9, 9, 255});
        renderer.draw({.target = small.screen, .blend = blend, .clip = clip}, picture,
                      triangles(everywhere.corners(), whole_texture.corners(), untinted));
        return renderer.read(small.screen).pixels;
    };
    // The clips are none, one with fractional edges, whose rounding must agree between copying and
    // drawing, and one reaching past the left, top and bottom of the target.
    for (const std::optional<Rect> clip :
         {std::optional<Rect>{}, std::optional<Rect>{{30.4, 10, 150, 90.6}}, std::optional<Rect>{{-20, -5, 64, 300}}}) {
        for (const Blend blend : {Blend::none, Blend::normal}) {
            EXPECT_EQ(shown(true, clip, blend), shown(false, clip, blend));
        }
    }
}

}  // namespace
}  // namespace tt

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
    EXPECT_LT(resident_megabytes() - before, 4);
}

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
        renderer.draw({.target = aside}, pictures.back(), cover);
        for (int layer = 0; layer < 20; ++layer) renderer.draw({.target = screen}, pictures.back(), cover);
    }
    renderer.present(screen);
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
    EXPECT_LT(heap_bytes_in_use(), before + picture_bytes * 3 / 2);
}

}  // namespace
}  // namespace tt

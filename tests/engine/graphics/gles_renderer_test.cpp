#include "engine/graphics/gles/gles_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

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

}  // namespace
}  // namespace tt

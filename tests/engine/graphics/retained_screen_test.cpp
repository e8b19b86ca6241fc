/*
 * Draws the same scenes through a plain renderer and through a retained screen, and requires the
 * two screens to match exactly after each frame shown. A retained screen keeps its picture between
 * frames and redraws the parts that changed, so the tests also check how much was redrawn and how
 * many opening draws were taken as still. Since what is redrawn depends on the frame before, the
 * order in which a test shows its scenes matters.
 */
#include "engine/graphics/retained_screen.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/graphics/gles/gles_renderer.h"
#include "engine/graphics/resample.h"
#include "engine/window/window.h"

namespace tt {
namespace {

constexpr PixelSize screen_size{320, 200};
constexpr Rgba background{20, 40, 60, 255};

Image painted(PixelSize size, const std::function<Rgba(int, int)>& pixel) {
    Image image{size.width, size.height, {}};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            for (const std::uint8_t channel : pixel(x, y)) image.pixels.push_back(channel);
        }
    }
    return image;
}

// Premultiplied, with soft edges, so that a picture drawn differently shows.
Image ball(Rgba colour) {
    return painted({37, 37}, [=](int x, int y) {
        const double distance = std::hypot(x - 18, y - 18);
        // The edge fades over one pixel: alpha is full up to 17 from the centre and nothing from
        // 18 on. At 17.5 it is 127, and a channel of 250 becomes 250 * 127 / 255 = 124.
        const auto alpha = static_cast<std::uint8_t>(std::clamp(18 - distance, 0.0, 1.0) * 255);
        return Rgba{static_cast<std::uint8_t>(colour[0] * alpha / 255),
                    static_cast<std::uint8_t>(colour[1] * alpha / 255),
                    static_cast<std::uint8_t>(colour[2] * alpha / 255), alpha};
    });
}

// One renderer with its own screen and pictures.
struct Painter {
    // The textures are made by their own initialisers below, after the renderer has been taken
    // over and before this body runs, so they can be painted here.
    explicit Painter(std::unique_ptr<Renderer> drawing) : renderer(std::move(drawing)) {
        sky->opaque = true;
        renderer->write(sky, 0, painted(screen_size, [](int x, int y) {
                            // The screen is 320 wide, so x wraps to fit a byte; y stays below 200
                            // and needs no wrapping.
                            return Rgba{static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y), 90, 255};
                        }));
        renderer->write(marble, 0, ball({250, 200, 40, 255}));
    }

    void picture(const std::shared_ptr<Texture>& texture, const Rect& area, std::uint8_t alpha = 255,
                 std::optional<Rect> clip = {}) {
        // Colours are premultiplied, so fading scales the three colour channels along with alpha.
        const Rgba tint{alpha, alpha, alpha, alpha};
        renderer->draw({.target = screen, .clip = clip}, texture,
                       triangles(area.corners(), whole_texture.corners(), {tint, tint, tint, tint}));
    }

    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Texture> screen = renderer->make_texture(screen_size);
    std::shared_ptr<Texture> sky = renderer->make_texture(screen_size);
    std::shared_ptr<Texture> marble = renderer->make_texture({37, 37});
};

using Scene = std::function<void(Painter&)>;

int differing_channels(const Image& a, const Image& b) {
    int count = 0;
    // The checked access throws if the second image is shorter, so a screen of the wrong size
    // cannot pass for an equal one.
    for (std::size_t at = 0; at < a.pixels.size(); ++at) count += a.pixels[at] != b.pixels.at(at);
    return count;
}

// Passes everything on, counting the pictures made.
class CountingRenderer : public Renderer {
public:
    explicit CountingRenderer(std::unique_ptr<Renderer> drawing) : renderer_(std::move(drawing)) {}

    bool has_pixels() const override { return renderer_->has_pixels(); }
    std::shared_ptr<Texture> make_texture(PixelSize size) override {
        // The retained screen sits in front of this renderer, so textures it makes for itself
        // through it are counted along with those a scene asks for.
        ++textures_made;
        return renderer_->make_texture(size);
    }
    void write(const std::shared_ptr<Texture>& target, int top, Image rows) override {
        renderer_->write(target, top, std::move(rows));
    }
    void clear(const std::shared_ptr<Texture>& target, Rgba colour) override { renderer_->clear(target, colour); }
    void draw(const DrawState& state, const std::shared_ptr<Texture>& texture,
              std::span<const Vertex> triangles) override {
        renderer_->draw(state, texture, triangles);
    }
    Image read(const std::shared_ptr<Texture>& source) override { return renderer_->read(source); }
    void flush() override { renderer_->flush(); }
    void finish_pass() override { renderer_->finish_pass(); }
    PixelSize fit_port(Vec2 port) override { return renderer_->fit_port(port); }
    void begin_frame(const std::shared_ptr<Texture>& screen) override { renderer_->begin_frame(screen); }
    void present(const std::shared_ptr<Texture>& screen) override { renderer_->present(screen); }

    int textures_made = 0;

private:
    std::unique_ptr<Renderer> renderer_;
};

// Declared early because the fixture's constructor draws it before the definition below.
Scene rolling(double x);

// Holds the two painters that draw each scene, one plain and one behind a retained screen. The
// constructor has already drawn the rolling scene at 0, so a test's first frame is compared with
// that one and not with an empty screen.
class RetainedScreenTest : public testing::Test {
protected:
    // The software renderer's first use of a picture may differ from the next; that is not what is tested here.
    RetainedScreenTest() { draw(rolling(0)); }

    // Draws the frame with both, and compares the screens pixel for pixel.
    void show(const std::string& name, const Scene& scene) {
        draw(scene);
        EXPECT_EQ(differing_channels(whole.renderer->read(whole.screen), kept.renderer->read(kept.screen)), 0) << name;
    }

    void draw(const Scene& scene) {
        // Both painters go through the same calls, but with textures of their own, so a scene has
        // to reach its pictures through the painter it is given.
        for (Painter* painter : {&whole, &kept}) {
            painter->renderer->begin_frame(painter->screen);
            painter->renderer->clear(painter->screen, background);
            scene(*painter);
            painter->renderer->present(painter->screen);
        }
    }

    double redrawn() const { return retained->redrawn_share(); }

    Window window{{.width = screen_size.width, .height = screen_size.height, .offscreen = true}};
    Painter whole{make_gles_renderer(window)};
    // The raw pointers are for looking in from the tests. Ownership passes to the retained screen
    // and from there to the kept painter, so the three must stay in this order, and the pointers
    // are good for as long as the painter lives.
    CountingRenderer* counted = new CountingRenderer(make_gles_renderer(window));
    RetainedScreen* retained = new RetainedScreen(std::unique_ptr<Renderer>(counted));
    Painter kept{std::unique_ptr<Renderer>(retained)};
};

// A marble rolls over the sky, under a faint second one and beside a clipped third.
Scene rolling(double x) {
    return [x](Painter& painter) {
        painter.picture(painter.sky, Rect::at({}, screen_size.as_vector()));
        // Fractional positions and sizes make the marble's edges depend on filtering, so a part
        // redrawn with slightly different sampling would show.
        painter.picture(painter.marble, Rect::at({x, 60.3}, {41.5, 41.5}));
        painter.picture(painter.marble, {150.2, 70, 230.7, 150.5}, 120);
        painter.picture(painter.marble, {250, 10, 300, 60}, 255, Rect{260, 0, 320, 40});
    };
}

TEST_F(RetainedScreenTest, RedrawsOnlyWhatMovedAndLooksAsIfDrawnWhole) {
    struct Frame {
        std::string name;
        double x;
        double most_redrawn;
        double least_redrawn;
    };
    // A repeated x must redraw exactly nothing. A move must redraw both the place left and the
    // place reached, hence a lower bound as well as an upper one. At 290.9 the marble ends at
    // 332.4, past the screen's right edge of 320.
    const std::vector<Frame> frames{
        {"a little on", 10, 0.35, 0.05},           {"the same", 10, 0, 0},       {"a little further", 13.7, 0.35, 0.05},
        {"under the faint one", 160.4, 0.4, 0.05}, {"still there", 160.4, 0, 0}, {"at the edge", 290.9, 0.45, 0.05},
    };
    for (const Frame& frame : frames) {
        show(frame.name, rolling(frame.x));
        EXPECT_LE(redrawn(), frame.most_redrawn) << frame.name;
        EXPECT_GE(redrawn(), frame.least_redrawn) << frame.name;
    }
}

// Their bounding box is the whole screen, but the tiles they reach are less than half of it.
TEST_F(RetainedScreenTest, PicturesThatMoveAcrossEachOtherRedrawOnlyTheTilesTheyReach) {
    const auto crossing = [](double shift) {
        return [shift](Painter& painter) {
            painter.picture(painter.sky, Rect::at({}, screen_size.as_vector()));
            // The two strips cover about 13800 of the screen's 64000 pixels, some 22 percent. The
            // bounds below lie higher because a tile counts whole once a strip touches it.
            painter.picture(painter.marble, {shift, 2, 320 - shift, 30});
            painter.picture(painter.marble, {2, shift, 30, 200 - shift});
        };
    };
    show("crossing", crossing(0));
    show("both moved", crossing(1.5));
    EXPECT_LE(redrawn(), 0.5);
    EXPECT_GE(redrawn(), 0.4);
}

TEST_F(RetainedScreenTest, APictureThatChangesIsRedrawnWhereItLies) {
    const auto repainted = [](Rgba colour) {
        return [colour](Painter& painter) {
            // From red to green the draws are identical and the picture alone differs, so
            // comparing the draws would not be enough to notice the change.
            painter.renderer->write(painter.marble, 0, ball(colour));
            rolling(40)(painter);
        };
    };
    show("red", repainted({255, 0, 0, 255}));
    show("green", repainted({0, 255, 0, 255}));
    EXPECT_GT(redrawn(), 0);
    // Painted again, and drawn again, after it was first drawn in the frame.
    show("blue over green", [&](Painter& painter) {
        repainted({0, 255, 0, 255})(painter);
        // The marble drawn earlier in this frame must stay green although its texture now holds
        // blue. Were the draws put off until after this write, both would come out blue.
        painter.renderer->write(painter.marble, 0, ball({0, 0, 255, 255}));
        painter.picture(painter.marble, {0, 0, 60, 60});
    });
}

// A marble rolls over the sky and a still one, which later moves, and whose picture later changes.
TEST_F(RetainedScreenTest, AStillStartIsCopiedInUntilItChanges) {
    const auto over_a_still_one = [](double x, double still_x) {
        return [=](Painter& painter) {
            painter.picture(painter.sky, Rect::at({}, screen_size.as_vector()));
            painter.picture(painter.marble, Rect::at({still_x, 120}, {50, 50}), 200);
            // Clipped, so that it is drawn apart from the still one.
            painter.picture(painter.marble, Rect::at({x, 100.4}, {41.5, 41.5}), 255, Rect{0, 0, 300, 200});
        };
    };
    double x = 0;
    // The marble moves by 3 in each frame while everything drawn before it repeats, which gives
    // the retained screen a steady start to recognise.
    for (int frame = 0; frame < 20; ++frame) show("rolling", over_a_still_one(x += 3, 30));
    EXPECT_EQ(retained->still_draws(), 3);  // the clear, the sky and the still marble
    const int textures_made = counted->textures_made;
    // The rolling marble stays where it was, so the moved one is the sole difference. It belongs
    // to the still start, and the count falls to nothing even though the clear and the sky are as
    // before.
    show("the still one moved", over_a_still_one(x, 40));
    EXPECT_EQ(retained->still_draws(), 0);
    for (int frame = 0; frame < 20; ++frame) show("rolling again", over_a_still_one(x += 3, 40));
    EXPECT_EQ(retained->still_draws(), 3);
    EXPECT_EQ(counted->textures_made, textures_made) << "the copy was made anew, in fresh memory";
    // Both marbles share this texture and neither moves, so a copy of the still start would now
    // show the old colour.
    show("repainted", [&](Painter& painter) {
        painter.renderer->write(painter.marble, 0, ball({0, 0, 255, 255}));
        over_a_still_one(x, 40)(painter);
    });
    // One more frame, with the repainted picture left alone, checks that the old colour does not
    // return from a copy kept earlier.
    show("repainted, rolling on", over_a_still_one(x += 3, 40));
}

TEST_F(RetainedScreenTest, WhatReadsTheScreenInTheFrameSeesWhatWasDrawnBefore) {
    show("rolling", rolling(30));
    show("a copy of the screen so far, drawn small", [](Painter& painter) {
        rolling(50)(painter);
        // The copy is taken in the middle of the frame, so it must show the marble at 50 and not
        // the finished screen of the frame before, where it was at 30.
        const auto copy = scaled_copy(*painter.renderer, painter.screen, whole_texture, {80, 50});
        painter.picture(copy, {200, 140, 280, 190});
    });
    // The marble has not moved, but the small copy is gone, so the area it covered must be
    // restored from the scene beneath.
    show("rolling again", rolling(50));
}

}  // namespace
}  // namespace tt

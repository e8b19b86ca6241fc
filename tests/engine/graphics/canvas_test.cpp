/*
 * Draws small scenes offscreen and compares single pixels of the screenshot with expected colours.
 * Most tests hand a list of cases to check, which gives each case a frame of its own, runs its
 * draw function and reads its spots. Cases run in order, and some rely on that, using a picture
 * that an earlier case took or freeing a surface that it drew. Four quarters of different colour
 * make a mirrored, turned or shifted picture show at once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/graphics/graphics.h"
#include "engine/graphics/particles.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/window/window.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 255, 0};
constexpr Colour blue{0, 0, 255};
constexpr Colour yellow{255, 255, 0};

// Two pixels a unit and not at the room's origin, so that a mix-up of the two spaces shows.
constexpr Rect view{-10, -20, 90, 80};
constexpr Vec2 port{200, 200};

Image paint(int width, int height, const std::function<Rgba(int, int)>& pixel) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels go in row by row, four bytes each, which is the order that check relies on
            // when it reads a screenshot.
            for (const std::uint8_t channel : pixel(x, y)) image.pixels.push_back(channel);
        }
    }
    return image;
}

Rgba solid(Colour colour) { return {colour.red, colour.green, colour.blue, 255}; }

// Red and green above blue and yellow.
Image quarters(int side) {
    return paint(side, side, [=](int x, int y) {
        // The index is 0 or 1 for left or right, plus 2 in the lower half: at side 40, the pixel
        // 25, 30 gives 1 + 2 = 3, yellow.
        return solid(std::array{red, green, blue, yellow}[(x >= side / 2) + 2 * (y >= side / 2)]);
    });
}

struct Spot {
    // In units of the room, not in pixels.
    Vec2 place;
    Colour colour;
    int tolerance = 3;
};

struct Case {
    std::string name;
    // Runs later, inside check, so whatever it captures by reference must still be alive then.
    std::function<void()> draw;
    std::vector<Spot> spots;
};

class CanvasTest : public testing::Test {
protected:
    void check(const std::vector<Case>& cases, Colour background = black) {
        for (const Case& one : cases) {
            graphics.begin_frame(view, port, background);
            one.draw();
            graphics.end_frame();
            const Image screen = graphics.screenshot();
            for (const auto& [place, colour, tolerance] : one.spots) {
                // Turns a place into a pixel: 1, 1 lies 11 and 21 units from the view's corner, so
                // it is read at pixel 22, 42. A spot past the end of the picture makes at() throw.
                const Vec2 pixel = (place - view.top_left()) * 2;
                const int at = (static_cast<int>(pixel.y) * screen.width + static_cast<int>(pixel.x)) * 4;
                for (int channel = 0; channel < 3; ++channel) {
                    EXPECT_NEAR(screen.pixels.at(at + channel), solid(colour)[channel], tolerance)
                        << one.name << " at " << place.x << ", " << place.y << ", channel " << channel;
                }
            }
        }
    }

    template <class Setting>
    std::function<void()> tile_with(Setting setting) {
        return [this, setting] {
            // The setting lasts as long as this variable, so it needs a name to hold until the
            // picture is drawn.
            const auto scope = canvas.with(setting);
            canvas.draw(tile, {20, 20});
        };
    }

    OwnedSprite load(const Image& image, const PictureInfo& info) {
        // A new number for each picture keeps a later one from overwriting the file of an earlier
        // one.
        const auto file = folder.path() / (std::to_string(++files) + ".png");
        write_png(file, image, info);
        return graphics.load(file);
    }

    TempFolder folder;
    int files = 0;
    // The order of the members matters: graphics is built from the log and the window, and the
    // tile from graphics, so they are destroyed the other way round.
    Log log;
    Window window{{.width = 200, .height = 200, .offscreen = true}};
    Graphics graphics{log, &window};
    Canvas& canvas = graphics.canvas();
    OwnedSprite tile = graphics.make_sprite(quarters(80), 2);  // 40 units wide
};

TEST_F(CanvasTest, PicturesLandWhereTheyAreAsked) {
    // The stored picture fills just the upper right quarter of a 40 by 40 whole, and the rest
    // counts as empty. Drawn at 20, 20, it covers x 20 to 40 and y 0 to 20.
    const OwnedSprite trimmed = load(quarters(40), {1, {40, 40}, {20, 0, 40, 20}});
    const auto strip = paint(8, 4, [](int x, int) { return solid(x < 4 ? red : green); });
    const OwnedSprite frames = load(strip, {2, {40, 40}, {0, 0, 40, 40}});
    // The owner is a temporary that ends with this statement, so the reference is dead before
    // anything is drawn.
    const SpriteRef dead = graphics.make_sprite(quarters(80));
    // The columns stand at x 0, 20 and 40. Halfway between the last two the top is at 20 and the
    // bottom at 40, so y 25 shows green, y 35 yellow and y 10 nothing.
    const std::vector<StripColumn> slope{{{0, 0}, {0, 20}}, {{20, 0}, {20, 20}}, {{40, 40}, {40, 60}}};
    check({
        {"plain",
         [&] {
             canvas.draw(tile, {20, 20});
         },
         {{{1, 1}, red}, {{39, 1}, green}, {{1, 39}, blue}, {{41, 1}, black}}},
        {"mirrored, then turned",
         [&] {
             // Mirroring takes red to the upper right, and the counterclockwise quarter turn
             // brings it back to the upper left. In the other order it would end at the lower
             // right.
             canvas.draw(tile, {20, 20}, {.scale = {-1, 1}, .angle = 90});
         },
         {{{10, 10}, red}, {{10, 30}, green}}},
        {"tinted and faded",
         [&] {
             // The spot is in the yellow quarter: times green it leaves green, and half of that
             // over black is 128.
             canvas.draw(tile, {20, 20}, {.colour = green, .alpha = 0.5});
         },
         {{{30, 30}, {0, 128, 0}}}},
        {"dead",
         [&] {
             canvas.draw(dead, {20, 20});
         },
         {{{10, 10}, black}}},
        {"trimmed",
         [&] {
             canvas.draw(trimmed, {20, 20});
         },
         {{{22, 2}, red}, {{38, 18}, yellow}, {{18, 2}, black}}},
        {"part of trimmed",
         [&] {
             // The part is measured in the whole picture, not the stored piece. Its corner goes to
             // 50, 50 and its width doubles, so x 68 comes from 10 + 18 / 2 = 19, just outside the
             // piece, and x 72 from 21, inside it.
             canvas.draw_part(trimmed, {10, 10, 30, 30}, {50, 50}, {.scale = {2, 1}});
         },
         {{{68, 55}, black}, {{72, 55}, blue}, {{88, 58}, blue}, {{72, 62}, black}}},
        {"stretched",
         [&] {
             // The empty margin is stretched as well, so the stored piece begins at x 40.
             canvas.draw_stretched(trimmed, {0, 0, 80, 40});
         },
         {{{42, 2}, red}, {{78, 18}, yellow}}},
        {"frames wrap and do not bleed",
         [&] {
             // Frame -0.5 rounds down to -1 and wraps to the last of two, the green one. The spot
             // is at its left edge, where red from the neighbouring frame would show.
             canvas.draw(frames, {20, 20}, {.frame = -0.5});
         },
         {{{0, 20}, green}}},
        {"quad",
         [&] {
             // The picture's middle line falls halfway down, at y 30, with no foreshortening
             // towards the narrow top.
             canvas.draw_quad(tile, {{{30, 0}, {50, 0}, {80, 60}, {0, 60}}});
         },
         {{{37, 27}, red}, {{43, 27}, green}, {{37, 33}, blue}, {{10, 5}, black}}},
        {"strip",
         [&] { canvas.draw_strip(tile, slope); },
         {{{10, 5}, red}, {{30, 25}, green}, {{30, 35}, yellow}, {{30, 10}, black}}},
        {"half ring",
         [&] {
             // The picture's left to right runs clockwise from the right, and its top lies along
             // the outer edge. The spot 58, 58 is a quarter of the way along and far out, hence
             // red; 30, 50 is three quarters along and near the hole, hence yellow.
             canvas.draw_ring(tile, {{40, 40}, 10, 30, 0, 0.5});
         },
         {{{58, 58}, red}, {{30, 50}, yellow}, {{40, 45}, black}, {{40, 20}, black}}},
    });
}

TEST_F(CanvasTest, SkeletonsShowTheirPiecesAndAttachments) {
    write_png(folder.path() / "atlas.png", quarters(40));
    SkeletonData data{.atlas = "atlas.png", .size = {40, 20}, .skins = {"default"}};
    data.bones = {{.name = "body"}, {.name = "hand", .layer = 1}};
    // The body shows the atlas's yellow quarter and the hand its red one.
    data.pieces = {{0, {0, 0, 20, 20}, {0.5, 0.5, 1, 1}}, {1, {20, 0, 40, 20}, {0, 0, 0.5, 0.5}}};
    data.animations = {{.name = "walk", .frames = 20, .curves = {{0, Channel::y, {{0, 0}, {10, 40}}}}}};
    save_skeleton(folder.path() / "walker.json", data);
    const OwnedSprite walker = graphics.load(folder.path() / "walker.json");
    ASSERT_TRUE(walker);
    SkeletonPlayer player(walker->skeleton());
    player.set_attachment("hand", Attachment{.picture = 1, .area = {20, 0, 40, 20}});
    player.set_slot_tint("body", green);
    // Index 0 is left empty, so that the attachment's picture 1 is the tile.
    const std::vector<SpriteRef> attachments{{}, tile};
    check({
        {"as a picture",
         [&] {
             // At frame 10 the curve has moved the body 40 down, to y 40 to 60, while the hand,
             // which is not its child, stays at the top. The skeleton is placed by its origin, so
             // x 10 is the body's left edge.
             canvas.draw(walker, {10, 0}, {.frame = 10});
         },
         {{{20, 50}, yellow}, {{40, 10}, red}}},
        {"posed",
         [&] {
             // The new player stands at its first pose, doubled in size. The tint turns the body's
             // yellow to green, and the tile replaces the hand's own piece.
             canvas.draw(walker, player, {0, 0}, {.scale = {2, 2}}, attachments);
         },
         {{{20, 20}, green}, {{50, 30}, blue}}},
    });
}

TEST_F(CanvasTest, Shapes) {
    check({
        {"circle",
         [&] {
             // 53, 53 is 18.4 from the centre and 55, 55 is 21.2, on either side of the radius.
             canvas.fill_circle({40, 40}, 20, {red});
         },
         {{{40, 40}, red}, {{53, 53}, red}, {{55, 55}, black}}},
        {"soft circle",  // whole inside 10, then fading smoothly until 30
         [&] {
             // At 15 from the centre three quarters of the fade remain, and smoothing gives 0.75 *
             // 0.75 * (3 - 2 * 0.75) = 0.84, or 215. At 25 it gives 0.16, or 40.
             canvas.fill_soft_circle({40, 40}, 10, 30, {red});
         },
         {{{40, 40}, red}, {{49, 40}, red}, {{55, 40}, {215, 0, 0}, 8}, {{40, 65}, {40, 0, 0}, 8}, {{71, 40}, black}}},
        {"outline",
         [&] {
             // The line is centred on the rectangle's edge, so it reaches 2 units outwards. The
             // corner has to be 128 like the sides: painted twice at half alpha it would be 191.
             canvas.outline_rect({0, 0, 40, 40}, {red, 0.5, 4});
         },
         {{{0, 0}, {128, 0, 0}}, {{41, 20}, {128, 0, 0}}, {{20, 20}, black}}},
        {"line",
         [&] {
             // The spots are 1.4 and 5.7 from the line, whose half width is 3.
             canvas.line({0, 0}, {40, 40}, {.width = 6});
         },
         {{{21, 19}, white}, {{24, 16}, black}}},
        {"gradient",
         [&] {
             // The colours go clockwise from the upper left corner.
             canvas.fill_gradient(view, {red, green, blue, white});
         },
         {{{89.5, -20}, green}, {{89.5, 79.5}, blue}}},
    });
}

TEST_F(CanvasTest, BlendsAndEffects) {
    constexpr Colour grey{100, 100, 100};
    // Half transparent, so the blends differ: over grey 100, normal gives 200 / 2 + 100 / 2 = 150
    // in red, add gives 100 + 100 = 200, and none leaves 100 with nothing of the grey.
    const OwnedSprite ghost = graphics.make_sprite(paint(40, 40, [](int, int) { return Rgba{200, 0, 0, 128}; }));
    const auto ghost_with = [&](auto setting) {
        return [&, setting] {
            const auto scope = canvas.with(setting);
            canvas.draw(ghost, {20, 20});
        };
    };
    // The mask covers a part of the room, and its places are the room's. The rectangle painted
    // below reaches beyond it, so just y 10 to 20 and x 0 to 30 end up painted; a place outside
    // the mask counts as unpainted.
    Surface mask = graphics.make_surface(Rect{0, 10, 30, 40}, 1);
    {
        // The inner block ends the redirection, so that the cases draw to the screen again.
        const auto target = canvas.onto(mask);
        canvas.fill_rect({0, 0, 50, 20}, {red});
    }
    check(
        {
            {"normal", ghost_with(Blend::normal), {{{10, 10}, {150, 50, 50}}}},
            {"add", ghost_with(Blend::add), {{{10, 10}, {200, 100, 100}}}},
            {"none", ghost_with(Blend::none), {{{10, 10}, {100, 0, 0}}}},
            {"subtract", tile_with(Blend::subtract), {{{10, 10}, {0, 100, 100}}}},
            {"flat colour", ghost_with(FlatColour{blue}), {{{10, 10}, {50, 50, 178}}}},
            {"desaturate", tile_with(Desaturate{}), {{{10, 10}, {76, 76, 76}}, {{30, 10}, {150, 150, 150}}}},
            {"cut black",
             [&] {
                 // Tinted red, the green quarter turns black and is cut, which lets the grey
                 // through.
                 const auto cut = canvas.with(CutBlack{});
                 canvas.draw(tile, {20, 20}, {.colour = red});
             },
             {{{10, 10}, red}, {{30, 10}, grey}}},
            {"clips nest",
             [&] {
                 // Both clips hold at once, leaving x 0 to 15 and y 5 to 15. An inner clip that
                 // replaced the outer one would paint 16, 6.
                 const auto outer = canvas.with(Clip{{0, 0, 15, 80}});
                 tile_with(Clip{{0, 5, 80, 15}})();
             },
             {{{14, 6}, red}, {{14, 4}, grey}, {{16, 6}, grey}, {{14, 16}, grey}}},
            {"soft clip",
             tile_with(SoftClip{{5, -20, 80, 80}, 10}),
             {{{4, 10}, grey}, {{10, 10}, {181, 47, 47}}, {{16, 10}, red}}},
            {"sector through zero",
             tile_with(SectorClip{{20, 20}, 1.5 * pi, 0.5 * pi}),
             {{{30, 10}, green}, {{30, 30}, yellow}, {{10, 30}, grey}, {{10, 10}, grey}}},
            {"painted",
             tile_with(WherePainted{mask}),
             {{{10, 15}, red}, {{10, 25}, grey}, {{10, 5}, grey}, {{35, 15}, grey}}},
            {"unpainted", tile_with(WhereUnpainted{mask}), {{{10, 15}, grey}, {{10, 25}, blue}, {{35, 15}, green}}},
        },
        grey);
}

TEST_F(CanvasTest, SurfacesKeepHolesAndAlpha) {
    Surface fog = graphics.make_surface(Vec2{40, 40});
    {
        const auto target = canvas.onto(fog);
        canvas.clear(white, 1);
        // Subtracting white takes away colour and alpha, which makes a hole. With KeepAlpha added,
        // the second circle loses its colour but stays opaque, hence black and not the red
        // background.
        const auto wiping = canvas.with(Blend::subtract);
        canvas.fill_circle({10, 10}, 8);
        const auto keeping = canvas.with(KeepAlpha{});
        canvas.fill_circle({30, 10}, 8);
    }
    const OwnedSprite copy = graphics.make_sprite(fog);
    const std::vector<Spot> wiped{{{20, 20}, red}, {{40, 20}, black}, {{20, 40}, white}};
    check({{"surface",
            [&] {
                canvas.draw(fog, {10, 10});
            },
            wiped},
           {"copy",
            [&] {
                // Freeing the surface first proves that the copy has pixels of its own. This must
                // stay after the case that draws the surface itself.
                fog = {};
                // A sprite is placed by its centre and the surface by its corner, so 30, 30 covers
                // the same ground as 10, 10 did.
                canvas.draw(copy, {30, 30});
            },
            wiped}},
          red);
}

TEST_F(CanvasTest, ASurfaceRewrittenWithinAFrameKeepsWhatWasDrawnBefore) {
    Surface frame = graphics.make_surface(Vec2{20, 20}, 1);
    const auto flat = [](Colour colour) { return paint(20, 20, [=](int, int) { return solid(colour); }); };
    check({{"two pictures, one surface",
            [&] {
                graphics.write(frame, flat(red));
                canvas.draw(frame, {0, 0});
                // The first square must stay red, even if its drawing has not yet been carried out
                // when the surface is rewritten.
                graphics.write(frame, flat(blue));
                canvas.draw(frame, {40, 0});
            },
            {{{10, 10}, red}, {{50, 10}, blue}}}});
    // A picture of another size than the surface is refused.
    EXPECT_THROW(graphics.write(frame, quarters(8)), std::invalid_argument);
}

TEST_F(CanvasTest, TheScreenCanBeCopiedAndBlurred) {
    // The blur case fills both of these, and the later snapshot cases draw them, so the order of
    // the cases must be kept.
    OwnedSprite sharp;
    OwnedSprite soft;
    const auto edge = [&] { canvas.fill_rect({40, -20, 90, 60}); };
    constexpr Colour middle{128, 128, 128};
    check({
        {"over the screen",
         [&] {
             // Measured in pixels here: 20 pixels are 10 units, so the square ends at 0, -10. In
             // the next case 20 are 20 units, and it ends at 10, 0.
             const auto screen = canvas.over_screen();
             canvas.fill_rect({0, 0, 20, 20});
         },
         {{{-1, -11}, white}, {{1, -11}, black}}},
        {"over the screen, in units of the view's size",
         [&] {
             const auto screen = canvas.over_screen(view.size());
             canvas.fill_rect({0, 0, 20, 20});
         },
         {{{9, -1}, white}, {{11, -1}, black}}},
        {"blur",
         [&] {
             edge();
             // Both snapshots are taken before the blur below, so the sharp one must still show a
             // hard edge at x 40.
             sharp = graphics.snapshot();
             soft = graphics.blurred_snapshot();
             canvas.blur({10, 0, 70, 40}, 4);
         },
         {{{40, 20}, middle, 20},
          {{36, 20}, {42, 42, 42}, 20},
          {{20, 20}, black},
          {{60, 20}, white},
          {{39, 45}, black}}},
        {"snapshot",
         [&] { canvas.draw(sharp, view.centre()); },
         {{{39, 20}, black}, {{40, 59}, white}, {{40, 61}, black}}},
        {"blurred snapshot", [&] { canvas.draw(soft, view.centre()); }, {{{65, 60}, middle, 20}, {{65, 20}, white}}},
        {"lens",
         [&] {
             edge();
             // Copies a square of the screen 30 to the left and 50 up: 15, 5 shows what was at 45,
             // 55, in the white, and 15, 15 what was at 45, 65, below it.
             canvas.draw_screen({30, 50, 50, 70}, {0, 0, 20, 20});
         },
         {{{15, 5}, white}, {{15, 15}, black}}},
    });
}

TEST_F(CanvasTest, AScopeEndsWhenAHandlerThrows) {
    Surface surface = graphics.make_surface(Vec2{40, 40});
    const auto failing = [&] {
        // The exception must end both scopes. Otherwise the tile would go to the surface or come
        // out in one flat colour.
        const auto target = canvas.onto(surface);
        const auto flat = canvas.with(FlatColour{});
        throw std::runtime_error("oops");
    };
    check({{"after",
            [&] {
                EXPECT_ANY_THROW(failing());
                canvas.draw(tile, {20, 20});
            },
            {{{10, 10}, red}}}});
}

TEST_F(CanvasTest, FineDetailDrawnSmallDoesNotShimmer) {
    const auto lines = paint(256, 256, [](int x, int) { return solid(x % 8 == 0 ? white : black); });
    const OwnedSprite sprite = graphics.make_sprite(lines);
    for (const double x : {20.0, 20.1, 20.25}) {
        // One column in eight is white, so an even average is 255 / 8, about 32. Picking single
        // columns instead would give black or white, changing with these small shifts.
        check({{"lines", [&] { canvas.draw(sprite, {x, 20}, {.scale = uniform(0.05)}); }, {{{20, 20}, {32, 32, 32}}}}});
    }
}

TEST_F(CanvasTest, APictureShrunkForTheScreenButDrawnLargeIsSharpFromItsFirstFrame) {
    // A unit to a pixel, so that a picture of two pixels a unit is kept at half its size until it is drawn large.
    const Rect coarse_view{0, 0, 200, 200};
    // An empty frame makes the coarse view known before the picture is loaded.
    graphics.begin_frame(coarse_view, port);
    graphics.end_frame();
    const OwnedSprite stripes = load(paint(1000, 1000, [](int x, int) { return solid(x % 2 == 0 ? white : black); }),
                                     {1, {500, 500}, {0, 0, 500, 500}});

    graphics.begin_frame(coarse_view, port);
    // At double size each of the picture's pixels covers one of the screen, so neighbours must
    // differ almost by full white. Kept at half size, the stripes would have merged into grey.
    canvas.draw(stripes, {100, 100}, {.scale = uniform(2)});
    graphics.end_frame();
    const Image screen = graphics.screenshot();
    const auto red_at = [&](int x) { return screen.pixels.at((100 * screen.width + x) * 4); };
    EXPECT_GT(std::abs(red_at(100) - red_at(101)), 200);
}

TEST_F(CanvasTest, APictureCutShortIsReportedOnceByName) {
    std::vector<std::string> faults;
    log.fault.connect([&](std::string_view fault) { faults.emplace_back(fault); });
    const auto file = folder.path() / "torn.png";
    Random random;
    // Random colours hardly compress, so cutting the file in half surely loses pixels.
    write_png(file, paint(64, 64, [&](int, int) { return solid(Colour::hex(random.between(1, 0xffffff))); }));
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    const OwnedSprite torn = graphics.load(file);
    // Loading still succeeds; the damage shows as an empty picture, and drawing it in two frames
    // must add up to one report.
    ASSERT_TRUE(torn);
    const Case nothing{"torn", [&] { canvas.draw(torn, {20, 20}); }, {{{20, 20}, black}}};
    check({nothing, nothing});
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_NE(faults[0].find("torn.png"), std::string::npos);
}

// A prepared picture is read then and not again when it is drawn, while one that is not is read when drawn.
TEST_F(CanvasTest, APreparedPictureIsDecodedBeforeItIsDrawn) {
    const auto file = folder.path() / "early.png";
    write_png(file, paint(8, 8, [](int, int) { return solid(red); }));
    const OwnedSprite prepared = graphics.load(file);
    const OwnedSprite unprepared = graphics.load(file);
    prepared->prepare();
    // The file changes after prepare and before drawing, so the colour tells when each sprite was
    // read.
    write_png(file, paint(8, 8, [](int, int) { return solid(green); }));
    check({{"prepared",
            [&] {
                canvas.draw(prepared, {20, 20});
            },
            {{{20, 20}, red}}},
           {"drawn first",
            [&] {
                canvas.draw(unprepared, {20, 20});
            },
            {{{20, 20}, green}}}});
}

TEST_F(CanvasTest, ParticlesMoveFadeAndEndOrRenew) {
    Random random;
    ParticleSystem system(random);
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) system.update();
    };
    // After 6 updates the particle is 6 * 5 = 30 across and 2 * (1 + 2 + 3 + 4 + 5 + 6) = 42 down.
    // Its age of 6 in 8 is halfway from the second alpha to the third, so it is drawn at half
    // strength.
    system.burst({.sprite = tile, .size = {0.25}, .life = {8}, .speed = {5}, .gravity = {0, 2}, .alpha = {1, 1, 0}}, {},
                 1);
    run(6);
    check({{"falling", [&] { system.draw(canvas); }, {{{27, 39}, {128, 0, 0}}, {{33, 45}, {128, 128, 0}}}}});

    // These sink one unit an update and live for 10. At y 10 and 20 they are still above 25 and
    // are renewed; at 30 they are not, so all three end with the thirtieth update.
    system.burst({.life = {10}, .speed = {1}, .direction = {270}, .renewed_above = 25}, {0, 0, 50, 0}, 3);
    run(29);
    EXPECT_EQ(system.count(), 3);
    run(1);
    EXPECT_EQ(system.count(), 0);
}

}  // namespace
}  // namespace tt

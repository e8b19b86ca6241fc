/*
 * Paints a tool's passage onto a surface as large as the reference room. Each method turns the
 * game's canvas onto that surface for its own scope, and the paint adds up until clear. A stretch
 * is broken into close prints, discs for stamp and half discs with a bar for roll.
 */
#include "levels/numbers/common/tracing/reveal_mask.h"

#include "core/sprites.h"
#include "core/view/fitted_view.h"
#include "engine/game.h"

namespace tt {
namespace {

constexpr Ink paint{.colour = Colour::hex(0xff0000)};
constexpr double stamp_spacing = 2;
constexpr double most_steps = 512;
constexpr double stroke_bar_radius = 16;

template <class Stamp>
void for_each_stamp(const TraceSegment& stretch, Stamp stamp) {
    // At least one step, so that a stretch of no length does not divide by zero; at most 512, so
    // that beyond a length of 1024 the prints lie further apart. A length of 5 gives ceil(2.5) = 3
    // steps and 4 prints.
    const double steps = clamp(std::ceil(stretch.length() / stamp_spacing), 1, most_steps);
    for (int step = 0; step <= steps; ++step) stamp(stretch.at(step / steps));
}

void print_roll(Canvas& canvas, const SpriteRef& bar, const TracePoint& point, double direction) {
    const RingSector behind{
        .centre = point.position, .outer_radius = point.radius, .start = radians(90 - direction), .share = 0.5};
    canvas.fill_ring(behind, paint);
    // The bar is stretched to the tool's reach: a radius of 32 draws it 32 / 16 = 2 times as wide.
    canvas.draw(bar, point.position, {.scale = {point.radius / stroke_bar_radius, 1}, .angle = direction + 90});
}

}  // namespace

RevealMask::RevealMask(Game& game) : game_(game), surface_(game.graphics.make_surface(Vec2{ref_width, ref_height})) {}

void RevealMask::clear() {
    Canvas& canvas = game_.graphics.canvas();
    const auto onto_mask = canvas.onto(surface_);
    canvas.clear();
}

void RevealMask::stamp(const TracePoint& point) {
    Canvas& canvas = game_.graphics.canvas();
    const auto onto_mask = canvas.onto(surface_);
    canvas.fill_circle(point.position, point.radius, paint);
}

void RevealMask::stamp(const TraceSegment& stretch) {
    for_each_stamp(stretch, [this](const TracePoint& point) { stamp(point); });
}

void RevealMask::roll(const TraceSegment& stretch) {
    const SpriteRef bar = game_.state<Sprites>().picture(Picture::stroke_bar);
    const double direction = stretch.direction();
    Canvas& canvas = game_.graphics.canvas();
    const auto onto_mask = canvas.onto(surface_);
    for_each_stamp(stretch, [&](const TracePoint& point) { print_roll(canvas, bar, point, direction); });
}

void RevealMask::roll(const TracePoint& point, double direction) {
    Canvas& canvas = game_.graphics.canvas();
    const auto onto_mask = canvas.onto(surface_);
    print_roll(canvas, game_.state<Sprites>().picture(Picture::stroke_bar), point, direction);
}

}  // namespace tt

/*
 * Draws a box beside the pointer with its rounded coordinates while `shows` is set, a flag that
 * on_key flips. Each draw works out the box afresh from the pointer and the view, so sizes changed
 * through fields() count from the next frame.
 */
#include "devtools/ruler.h"

#include <cmath>

#include <fmt/core.h>

#include "core/text/text.h"
#include "engine/game.h"

namespace tt {
namespace {

constexpr double shade_alpha = 0.4;
constexpr double text_inset = 9;
constexpr double text_size = 36 * 0.6;
constexpr double line_step = 30;

}  // namespace

void CoordinateRuler::on_key(std::string_view key) {
    if (key == "f2" || key == "application") shows = !shows;
}

Rect CoordinateRuler::box_for(Vec2 pointer, const Rect& view) const {
    Vec2 corner = pointer;
    // With a width of 180 and the view ending at 1024, a pointer at 1000 moves the corner to 820.
    // Near a corner of the view both shifts apply.
    if (corner.x + width > view.right) corner.x -= width;
    if (corner.y + height > view.bottom) corner.y -= height;
    // For a corner at 100, 100 and the default sizes the box runs from 104, 104 to 272, 192.
    return {corner.x + border, corner.y + border, corner.x + width - 2 * border, corner.y + height - 2 * border};
}

void CoordinateRuler::on_draw(Canvas& canvas) {
    if (!shows) return;
    const Vec2 pointer = game().input.finger(0).position;
    const Rect box = box_for(pointer, game().view);
    canvas.fill_rect(box, {.colour = black, .alpha = shade_alpha});
    canvas.outline_rect(box, {.colour = black});
    // Taking the border off again keeps the text text_inset from the corner, whatever the border
    // is.
    const Vec2 text_at{box.left + text_inset - border, box.top + text_inset - border};
    const Lettering lettering{.colour = white, .size = text_size, .anchor = {0, 0}};
    draw_outlined_text(game(), canvas, text_at, fmt::format("x:{}", std::lround(pointer.x)), black, lettering);
    draw_outlined_text(game(), canvas, text_at + Vec2{0, line_step}, fmt::format("y:{}", std::lround(pointer.y)), black,
                       lettering);
}

std::vector<Field> CoordinateRuler::fields() {
    std::vector<Field> all = Actor::fields();
    all.insert(all.end(), {{"width", &width}, {"height", &height}, {"brd", &border}, {"showCoords", &shows}});
    return all;
}

}  // namespace tt

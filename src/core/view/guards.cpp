/*
 * Pushes a piece back to an allowed place by changing its position, once per call. The in-view and
 * corner guards treat the piece as a box reaching half its counted size to each side of its
 * position, and leave it alone when no size can be had; the banner guards need just its upper or
 * lower edge. With `use_camera` the first two measure against the live view, otherwise against the
 * last fit, while the banner guards use the live view.
 */
#include "core/view/guards.h"

#include "core/view/fitted_view.h"
#include "engine/game.h"

namespace tt {
namespace {

constexpr double home_corner_size = 95;
constexpr double indicator_corner_left = 850;
constexpr double indicator_corner_height = 150;
constexpr double banner_inches = 60.0 / 160;

// Nothing for a piece whose picture is missing; such a piece stays where it is.
std::optional<Vec2> half_size(const Instance& piece, const Extent& extent) {
    const SpriteRef& sprite = extent.sprite ? extent.sprite : piece.sprite();
    if (extent.size == Vec2{} && !sprite) return std::nullopt;
    // The scale is taken without its sign, so a piece mirrored by a negative scale still gets a
    // positive half size.
    return (extent.size == Vec2{} ? sprite->size() : extent.size) / 2 * extent.factor *
           (extent.use_scale ? absolute(piece.scale) : uniform(1));
}

Rect area(Game& game, bool use_camera) { return use_camera ? game.view : game.state<FittedView>().rect(); }

// `overlap` is how far the piece reaches into a top corner; it leaves the shorter way, downwards on a tie.
void leave_corner(Instance& piece, Vec2 overlap, double sideways) {
    if (at_most(overlap.x, 0) || at_most(overlap.y, 0)) return;
    // One axis is enough to get out: an overlap of {10, 30} shifts the piece 10 sideways, one of
    // {20, 20} shifts it 20 down.
    piece.position += less(overlap.x, overlap.y) ? Vec2{overlap.x * sideways, 0} : Vec2{0, overlap.y};
}

double banner_height(const Game& game) {
    // Inches to pixels to view units: at 320 dpi the band is 120 pixels, or 60 units when a view
    // 768 high fills a window of 1536 pixels.
    return banner_inches * game.display.dpi * game.view.height() / game.display.window.y;
}

Rect box_or_point(const Instance& piece) { return piece.box().value_or(Rect::at(piece.position, {})); }

}  // namespace

void keep_in_view(Instance& piece, const InBounds& options) {
    const auto half = half_size(piece, options.extent);
    if (!half) return;
    const Rect allowed = area(piece.game(), options.use_camera).inset(*half + uniform(options.margin));
    piece.position = clamp(piece.position, allowed);
}

void keep_off_corners(Instance& piece, const OutOfCorners& options) {
    const auto half = half_size(piece, options.extent);
    if (!half) return;
    const double size = home_corner_size * (options.use_camera ? piece.scale.y : 1) + options.margin;
    const Vec2 home_corner = area(piece.game(), options.use_camera).top_left() + uniform(size);
    leave_corner(piece, home_corner - (piece.position - *half), 1);

    if (const auto& indicator = piece.game().state<GuardedCorner>().nut_counter) {
        const double left = indicator_corner_left - options.margin;
        // Follows the indicator: with it at y 10 and no margin, the guarded corner ends at 160.
        const double bottom = indicator->position.y + indicator_corner_height + options.margin;
        leave_corner(piece, {piece.position.x + half->x - left, bottom - (piece.position.y - half->y)}, -1);
    }
}

void keep_below_top_banner(Instance& piece, std::optional<double> offset) {
    const double top = offset ? piece.position.y - *offset : box_or_point(piece).top;
    const double overlap = piece.game().view.top + banner_height(piece.game()) - top;
    if (overlap > 0) piece.position.y += overlap;
}

void keep_above_bottom_banner(Instance& piece, std::optional<double> offset) {
    const double bottom = offset ? piece.position.y + *offset : box_or_point(piece).bottom;
    const double overlap = bottom - (piece.game().view.bottom - banner_height(piece.game()));
    if (overlap > 0) piece.position.y -= overlap;
}

}  // namespace tt

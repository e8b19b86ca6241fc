/*
 * Marks, in a grid of square cells, where opaque polygons cover the target, then tells whether a
 * later polygon lies wholly on marked cells. Both passes go row by row from the polygon's edges
 * but round opposite ways: marking takes only cells wholly inside, testing takes each cell
 * touched, so rounding can only leave a hidden picture drawn. `reset` has to come first, since it
 * sizes the grid.
 */
#include "engine/graphics/cover_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tt {
namespace {

constexpr int cell = 8;  // pixels: finer finds more hidden, coarser costs less to mark

// Starts reversed, so the first point taken in sets both ends; a span of one point is not empty.
struct Span {
    double from = std::numeric_limits<double>::infinity();
    double to = -std::numeric_limits<double>::infinity();

    bool is_empty() const { return from > to; }
    void take_in(double x) {
        from = std::min(from, x);
        to = std::max(to, x);
    }
};

// Where a convex polygon crosses the line across at `y`.
Span crossing(std::span<const Vec2> polygon, double y) {
    Span span;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // Skips an edge wholly to one side; one that just touches the line gives 0 and counts.
        if ((a.y - y) * (b.y - y) > 0) continue;
        if (a.y == b.y) {
            span.take_in(a.x);
            span.take_in(b.x);
        } else {
            span.take_in(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        }
    }
    return span;
}

// How far a convex polygon reaches across within the band between `top` and `bottom`.
Span extent(std::span<const Vec2> polygon, double top, double bottom) {
    Span span = crossing(polygon, top);
    const Span below = crossing(polygon, bottom);
    if (!below.is_empty()) {
        span.take_in(below.from);
        span.take_in(below.to);
    }
    for (const Vec2 point : polygon) {
        // A corner inside the band can stick out further than both crossings, as a diamond's side
        // corners do.
        if (point.y >= top && point.y <= bottom) span.take_in(point.x);
    }
    return span;
}

int cell_at(double pixels) { return static_cast<int>(std::floor(std::clamp(pixels, -1e6, 1e6) / cell)); }

}  // namespace

void CoverGrid::reset(PixelSize target) {
    columns_ = (target.width + cell - 1) / cell;
    rows_ = (target.height + cell - 1) / cell;
    // With nothing marked and the same number of cells, all are still false, even if 4x2 became
    // 2x4.
    if (!is_empty_ || hidden_.size() != static_cast<std::size_t>(columns_ * rows_))
        hidden_.assign(static_cast<std::size_t>(columns_ * rows_), false);
    is_empty_ = true;
}

std::pair<int, int> CoverGrid::rows_of(std::span<const Vec2> polygon) const {
    double top = polygon[0].y;
    double bottom = top;
    for (const Vec2 point : polygon) {
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    // For a polygon above or below the grid the first row exceeds the last, so the callers' loops
    // do not run.
    return {std::max(0, cell_at(top)), std::min(rows_ - 1, cell_at(bottom))};
}

void CoverGrid::hide_under(std::span<const Vec2> solid) {
    const auto [first, last] = rows_of(solid);
    for (int row = first; row <= last; ++row) {
        // Convex: a cell is inside when its top and bottom edges are.
        const Span top = crossing(solid, row * cell);
        const Span bottom = crossing(solid, (row + 1) * cell);
        if (top.is_empty() || bottom.is_empty()) continue;
        // Rounds inward: a span from 3 to 30 marks columns 1 and 2, which are pixels 8 to 24.
        const int from = std::max(0, static_cast<int>(std::ceil(std::max(top.from, bottom.from) / cell)));
        const int to = std::min(columns_, static_cast<int>(std::floor(std::min(top.to, bottom.to) / cell)));
        for (int column = from; column < to; ++column) hidden_[row * columns_ + column] = true;
        is_empty_ = is_empty_ && from >= to;
    }
}

bool CoverGrid::hides(std::span<const Vec2> polygon) const {
    if (is_empty_) return false;
    const auto [first, last] = rows_of(polygon);
    for (int row = first; row <= last; ++row) {
        const Span across = extent(polygon, row * cell, (row + 1) * cell);
        if (across.is_empty()) continue;
        const int from = std::max(0, cell_at(across.from));
        const int to = std::min(columns_ - 1, cell_at(across.to));
        for (int column = from; column <= to; ++column) {
            if (!hidden_[row * columns_ + column]) return false;
        }
    }
    return true;
}

}  // namespace tt

/*
 * Gives the room its points, rectangles and placements, all as plain values. Since y points down
 * while angles turn counterclockwise, `direction_to` and `rotated` both turn the sign of y, and
 * they must agree for `polar` to lead back to the direction it was given. `Rect` is built from
 * corner and size but stored as four sides, and `Placement` uses `rotated` to go between local and
 * room points.
 */
#pragma once

#include <array>
#include <cmath>

#include "engine/base/numbers.h"

// Room units: y points down, angles are degrees counterclockwise on screen with 0 to the right.
namespace tt {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    // Axis by axis, as a scale is applied; `dot` gives the single number.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) { return equal(a.x, b.x) && equal(a.y, b.y); }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

// The same value on both axes, as in `scale = uniform(0.5)`.
constexpr Vec2 uniform(double value) { return {value, value}; }
// A share outside 0 to 1 goes on past the ends: 2 gives the point as far beyond `b` as `a` lies
// before it.
constexpr Vec2 lerp(Vec2 a, Vec2 b, double share) { return a + (b - a) * share; }
constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline Vec2 absolute(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }
inline double length(Vec2 v) { return std::sqrt(dot(v, v)); }
inline double distance(Vec2 a, Vec2 b) { return length(b - a); }

// From 0 up to 360.
inline double direction_to(Vec2 from, Vec2 to) {
    // The y difference is taken the other way round because y points down: from (0, 0) to (0, -10)
    // is 90, up the screen.
    const double angle = degrees(std::atan2(from.y - to.y, to.x - from.x));
    // `atan2` gives negative angles below the horizontal: straight down comes as -90 and becomes
    // 270.
    return angle < 0 ? angle + 360 : angle;
}

inline Vec2 rotated(Vec2 v, double angle) {
    if (angle == 0) return v;
    const double cos = std::cos(radians(angle));
    const double sin = std::sin(radians(angle));
    // Turning (1, 0) by 90 gives (0, -1), which is up on screen.
    return {v.x * cos + v.y * sin, v.y * cos - v.x * sin};
}

inline Vec2 polar(double reach, double direction) { return rotated({reach, 0}, direction); }

// Top left, top right, bottom right, bottom left.
using Quad = std::array<Vec2, 4>;

// A square of a grid, by column and row.
struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(Cell, Cell) = default;
};

// Nothing puts the sides in order; `contains` and `overlaps` expect left not to exceed right, nor
// top bottom.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect at(Vec2 corner, Vec2 size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }
    static constexpr Rect enclosing(const Quad& quad) {
        // Starts as an empty box on the first corner, since a default one would draw in the point
        // (0, 0).
        Rect box = at(quad[0], {});
        for (const Vec2 point : quad) box = box.with(point);
        return box;
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 top_left() const { return {left, top}; }
    constexpr Vec2 centre() const { return top_left() + size() / 2; }
    constexpr Quad corners() const { return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}; }
    constexpr Rect moved(Vec2 by) const { return at(top_left() + by, size()); }
    // An inset of more than half the size makes the sides cross: a width of 10 inset by 6 becomes
    // -2. A negative inset widens.
    constexpr Rect inset(Vec2 by) const { return {left + by.x, top + by.y, right - by.x, bottom - by.y}; }
    constexpr Rect with(Vec2 p) const {
        return {p.x < left ? p.x : left, p.y < top ? p.y : top, p.x > right ? p.x : right, p.y > bottom ? p.y : bottom};
    }
    constexpr bool contains(Vec2 p) const {
        return at_least(p.x, left) && at_most(p.x, right) && at_least(p.y, top) && at_most(p.y, bottom);
    }
    constexpr bool overlaps(const Rect& other) const {
        // Rectangles that only share an edge or a corner overlap too.
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.top_left() == b.top_left() && a.size() == b.size();
    }
};

constexpr Vec2 clamp(Vec2 point, const Rect& area) {
    return {clamp(point.x, area.left, area.right), clamp(point.y, area.top, area.bottom)};
}

// Where something stands in the room: scaled, then turned, then moved.
struct Placement {
    Vec2 position;
    Vec2 scale{1, 1};
    double angle = 0;

    // With position (10, 10), scale 2 and angle 90, the local point (1, 0) is scaled to (2, 0),
    // turned to (0, -2) and moved to (10, 8).
    Vec2 to_room(Vec2 local) const { return position + rotated(local * scale, angle); }
    // Undoes the steps of `to_room` in reverse order, so neither axis of the scale may be 0.
    Vec2 to_local(Vec2 point) const { return rotated(point - position, -angle) / scale; }
    Quad to_room(const Quad& q) const { return {to_room(q[0]), to_room(q[1]), to_room(q[2]), to_room(q[3])}; }
};

}  // namespace tt

#pragma once

#include "engine/base/geometry.h"

namespace tt {

// Where the two axes and the origin end up. Unlike a Placement it can shear, as a turned child of a squashed bone does.
struct Affine {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    static Affine of(const Placement& placement) {
        return {rotated({placement.scale.x, 0}, placement.angle), rotated({0, placement.scale.y}, placement.angle),
                placement.position};
    }

    constexpr Vec2 direction(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }
    constexpr Quad operator()(const Quad& q) const {
        return {(*this)(q[0]), (*this)(q[1]), (*this)(q[2]), (*this)(q[3])};
    }
    // `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {direction(inner.x_axis), direction(inner.y_axis), (*this)(inner.origin)};
    }
};

}  // namespace tt

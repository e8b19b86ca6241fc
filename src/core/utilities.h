#pragma once

#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

// Where `value` lies on the way from `a` to `b`, from 0 to 1.
constexpr double fraction_between(double a, double b, double value) {
    return a == b ? 1 : clamp((value - a) / (b - a), 0, 1);
}

// The value at a fractional index, held at both ends. `values` must not be empty.
double value_between(std::span<const double> values, double position);

// The index of the first match, or -1.
template <class Range, class Value>
int index_in(const Range& values, const Value& wanted) {
    int index = 0;
    for (const auto& value : values) {
        if (value == wanted) return index;
        ++index;
    }
    return -1;
}

template <class Value, class... Others>
constexpr bool one_of(const Value& value, const Others&... others) {
    return ((value == others) || ...);
}

enum class GridOrder { by_row, by_column };

// The centres of the cells of a grid laid over `area`.
std::vector<Vec2> pos_in_rect(const Rect& area, int columns, int rows, GridOrder order = GridOrder::by_row);

}  // namespace tt

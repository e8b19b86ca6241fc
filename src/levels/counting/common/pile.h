#pragma once

#include "engine/base/geometry.h"

namespace tt {

// Things to be counted, laid in rows from the front. Each row holds one fewer than the row before, lies between its
// things and high enough above them that none hides another: with four in front, ten make a pyramid.
struct Pile {
    double gap;      // from one middle to the next in a row, more than a thing is wide
    double rise;     // from one row to the next, more than a thing is high
    int widest = 4;  // the front row
};

constexpr int pile_capacity = 10;

// Where the thing of that index lies, from the middle of the front row. Each row fills from its middle outwards, so a
// growing pile stays balanced and nothing already laid moves.
Vec2 place_in_pile(const Pile& pile, int index);

}  // namespace tt

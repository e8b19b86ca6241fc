#pragma once

#include <array>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

// Where a swipe points, and where a trench goes on from one of its corners.
enum class Heading { right, up, left, down, end };

struct Waypoint {
    Vec2 at;
    Heading heading;  // of the trench from here to the next corner
};

// The pond lets water out low or high on its left side; the garden takes it in at one of three heights.
enum class PondOutlet { low, high };
enum class GardenInlet { low, high, middle };

struct TrenchLayout {
    int number;                       // 1 to 5: the trench's picture and its name in analytics
    std::vector<Waypoint> waypoints;  // from the garden end, where the loose stone starts, to the pond
    PondOutlet outlet;
    GardenInlet inlet;
};

extern const std::array<TrenchLayout, 5> trench_layouts;

// A swipe's heading: right from -45 degrees (included) to 45, up to 135, left to 225, and down for the rest.
Heading heading_of_swipe(Vec2 from, Vec2 to);

}  // namespace tt

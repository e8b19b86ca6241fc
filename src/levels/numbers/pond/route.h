#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace tt {

// The waypoints of the trail round the pond of number 14, by index.
const std::vector<Vec2>& pond_trail();

// The number's way from `from` to `to` over the trail's waypoints, each used at most once: from wherever it is, on
// to the waypoint within `reach` that lies nearest the goal, until the goal itself is within reach. Of equally near
// waypoints the one listed last wins.
std::vector<int> route_over(const std::vector<Vec2>& waypoints, Vec2 from, Vec2 to, double reach);

}  // namespace tt

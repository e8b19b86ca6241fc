#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

struct PathPoint {
    PathPoint(double x, double y, double percent = 100) : position{x, y}, speed_percent(percent) {}
    PathPoint(Vec2 at, double percent = 100) : position(at), speed_percent(percent) {}

    Vec2 position;
    double speed_percent;
};

// An open line through the room. It needs at least one point.
class Path {
public:
    static Path straight(std::vector<PathPoint> points);
    // Starts and ends on its outer points and rounds off the corners between.
    static Path smooth(const std::vector<PathPoint>& points);

    double length() const { return distances_.back(); }
    // `share` runs from 0 at the start to 1 at the end, by distance.
    PathPoint at(double share) const;

private:
    explicit Path(std::vector<PathPoint> points);

    std::vector<PathPoint> points_;
    std::vector<double> distances_;  // from the start to each point
};

// An instance's way along a path.
struct PathRun {
    Path path;
    double speed = 0;  // units a frame where the path is at 100 %; negative runs back to the start
    double share = 0;  // how far along, 0 to 1

    // One frame's move; true when that reached the end.
    bool advance();
};

}  // namespace tt

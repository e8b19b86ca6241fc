/*
 * Builds a line of points with the distance from the start to each, so that a share of the length
 * can be turned into a place. Rounded paths are first cut into short straight pieces and then
 * treated alike. A run moves by distance, at a speed scaled by the percentage where it now is.
 */
#include "engine/motion/path.h"

#include <algorithm>
#include <stdexcept>

namespace tt {
namespace {

constexpr int steps_per_corner = 16;

PathPoint blend(const PathPoint& a, const PathPoint& b, double share) {
    return {lerp(a.position, b.position, share), lerp(a.speed_percent, b.speed_percent, share)};
}

}  // namespace

Path::Path(std::vector<PathPoint> points) : points_(std::move(points)), distances_{0} {
    if (points_.empty()) throw std::invalid_argument("a path needs a point");
    for (std::size_t i = 1; i < points_.size(); ++i) {
        distances_.push_back(distances_.back() + distance(points_[i - 1].position, points_[i].position));
    }
}

Path Path::straight(std::vector<PathPoint> points) { return Path(std::move(points)); }

// Each inner point pulls a quadratic curve towards it. Neighbouring curves meet halfway between
// their corners, where their directions agree, so there is no kink. Four points give two curves
// and 1 + 2 * 16 = 33 points.
Path Path::smooth(const std::vector<PathPoint>& points) {
    if (points.size() < 3) return Path(points);
    std::vector<PathPoint> curve{points.front()};
    for (std::size_t corner = 1; corner + 1 < points.size(); ++corner) {
        const bool last = corner + 2 == points.size();
        // A copy, since adding points may move the vector's storage.
        const PathPoint from = curve.back();
        const PathPoint to = last ? points.back() : blend(points[corner], points[corner + 1], 0.5);
        for (int step = 1; step < steps_per_corner; ++step) {
            const double share = static_cast<double>(step) / steps_per_corner;
            curve.push_back(blend(blend(from, points[corner], share), blend(points[corner], to, share), share));
        }
        curve.push_back(to);
    }
    return Path(std::move(curve));
}

PathPoint Path::at(double share) const {
    const double travelled = std::max(share, 0.0) * length();
    // Finds the first point strictly beyond, so the piece has a length above zero even where
    // points coincide. With distances 0, 10 and 30, a share of 0.5 travels 15 and lands a quarter
    // of the way from the second point to the third.
    const auto next = std::upper_bound(distances_.begin(), distances_.end(), travelled);
    if (next == distances_.end()) return points_.back();
    const auto i = static_cast<std::size_t>(next - distances_.begin());
    return blend(points_[i - 1], points_[i], (travelled - distances_[i - 1]) / (distances_[i] - distances_[i - 1]));
}

bool PathRun::advance() {
    const double length = path.length();
    if (equal(length, 0)) return true;
    // On a length of 200 at share 0.5, speed 4 at 50 % gives 100 + 2 = 102, a share of 0.51.
    const double travelled = share * length + speed * path.at(share).speed_percent / 100;
    const bool arrived = speed < 0 ? at_most(travelled, 0) : at_least(travelled, length);
    share = arrived ? (speed < 0 ? 0 : 1) : travelled / length;
    return arrived;
}

}  // namespace tt

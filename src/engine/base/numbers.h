#pragma once

#include <cmath>
#include <numbers>
#include <string>

namespace tt {

constexpr int frames_per_second = 30;
constexpr double pi = std::numbers::pi;

// Values this close count as equal, so that ten steps of 0.1 reach 1.
constexpr double tolerance = 0.00001;

constexpr bool less(double a, double b) { return b - a >= tolerance; }
constexpr bool greater(double a, double b) { return less(b, a); }
constexpr bool at_least(double a, double b) { return !less(a, b); }
constexpr bool at_most(double a, double b) { return !greater(a, b); }
constexpr bool equal(double a, double b) { return at_least(a, b) && at_most(a, b); }

// Raises to `low`, then cuts to `high`; unlike std::clamp, `low` may lie above `high`.
constexpr double clamp(double value, double low, double high) {
    const double raised = value < low ? low : value;
    return raised > high ? high : raised;
}

// One step towards `target`, landing on it exactly.
constexpr double approach(double value, double target, double step) {
    if (value < target) return at_least(value + step, target) ? target : value + step;
    return at_most(value - step, target) ? target : value - step;
}

constexpr double lerp(double a, double b, double share) { return a + (b - a) * share; }
constexpr double sign(double value) { return (value > 0) - (value < 0); }
constexpr double seconds(double count) { return count * frames_per_second; }  // in frames
constexpr double radians(double angle) { return angle * pi / 180; }
constexpr double degrees(double angle) { return angle * 180 / pi; }

// Halves go to the even neighbour.
inline double round_even(double value) { return std::nearbyint(value); }

// The shortest turn from `from` to `to`, between -180 and 180 degrees.
inline double angle_difference(double to, double from) { return std::remainder(to - from, 360.0); }

// Whole numbers without decimals, others with two.
std::string to_text(double value);

}  // namespace tt

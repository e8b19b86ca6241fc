#include "services/age_gate/wheel_motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tt {
namespace {

constexpr double drag_gain = 2;   // the speed is twice the finger's movement
constexpr double friction = 2;    // lost each frame
constexpr double fastest = 90;    // a fling's speed
constexpr double tap_slack = 10;  // a finger that moves no further taps
constexpr double bounce_speed = 1;

double sign(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

}  // namespace

WheelMotion::WheelMotion(int last_row, int start_row)
    : last_offset_(last_row * row_height), offset_(start_row * row_height), row_(start_row) {}

void WheelMotion::press(double x, double y) {
    if (held_) return;
    held_ = true;
    scrolled_ = false;
    press_x_ = x;
    press_y_ = last_y_ = y;
}

void WheelMotion::hold(double x, double y) {
    speed_ = drag_gain * (last_y_ - y);
    if ((offset_ <= 0 && speed_ < 0) || (offset_ >= last_offset_ && speed_ > 0)) speed_ = 0;
    last_y_ = y;
    if (std::hypot(x - press_x_, y - press_y_) > tap_slack) scrolled_ = true;
}

void WheelMotion::advance() {
    if (speed_ != 0) {
        const double slower = std::abs(speed_) - friction;
        if (slower <= 0) {
            speed_ = 0;
        } else {
            speed_ = sign(speed_) * slower;
            offset_ += speed_;
            if (offset_ < 0 || offset_ > last_offset_) {
                offset_ = std::clamp(offset_, 0.0, last_offset_);
                speed_ = sign(speed_) * bounce_speed;
            }
        }
    }
    row_ = static_cast<int>(std::lround(offset_ / row_height));
}

void WheelMotion::release(double y) {
    if (!std::exchange(held_, false)) return;
    scrolled_ ? fling() : tap(y);
}

// Coasts, and settles on the row nearest where it would have stopped.
void WheelMotion::fling() {
    speed_ = std::clamp(speed_, -fastest, fastest);
    double steps = std::trunc(speed_ / 2);
    double distance = sign(steps) * (std::abs(steps) - 1) * std::abs(steps);
    if (std::lround((offset_ + distance) / row_height) == row_) distance = steps = 0;
    snap(distance, steps);
}

// Brings the tapped row to the centre.
void WheelMotion::tap(double y) {
    const double rows = std::trunc((y + sign(y) * row_height / 2) / row_height) * row_height;
    double distance = 0;
    double steps = 0;
    do {
        distance += 2 * steps;
        steps += sign(rows);
    } while (std::abs(distance) < std::abs(rows));
    snap(distance, steps);
}

// Chooses the speed, `steps` give or take, that comes to rest on a row, and moves the start by what is left over.
void WheelMotion::snap(double distance, double steps) {
    double excess = std::fmod(offset_ + distance, row_height);
    if (excess > row_height / 2) excess -= row_height;
    const double side = sign(excess);
    const double way = steps == 0 ? -1 : side * sign(steps);
    double best = row_height;
    double best_steps = steps;
    while (std::abs(best) >= std::abs(excess) && best != 0) {
        best = excess;
        best_steps = steps;
        if (way > 0) {
            steps -= side;
            excess -= 2 * steps * way;
        } else {
            excess -= 2 * steps * way;
            steps -= side;
        }
    }
    offset_ -= best;
    speed_ = 2 * best_steps;
}

}  // namespace tt

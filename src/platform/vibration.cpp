/*
 * Plays single pulses and comma-separated patterns on the host's rumble motor, one frame at a
 * time. `pattern` only parses the steps and rewinds the counters; `advance_frame` then walks
 * through them, so it has to run once per frame for a pattern to be felt. An empty `steps_` means
 * that no pattern is running, which is why `pulse` and `stop` just clear it.
 */
#include "platform/vibration.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "engine/base/numbers.h"
#include "engine/storage/save_value.h"
#include "platform/host.h"

namespace tt {

namespace {

constexpr double frame_milliseconds = 1000.0 / frames_per_second;

}  // namespace

void Vibration::enable(bool on) {
    enabled_ = on;
    if (!on) stop();
}

void Vibration::pulse(int milliseconds) {
    if (!enabled_) return;
    steps_.clear();
    host_.rumble(milliseconds);
}

void Vibration::pattern(std::string_view steps, int repeat) {
    if (!enabled_) return;
    steps_.clear();
    for (const auto step : std::views::split(steps, ',')) {
        steps_.push_back(std::max(0, SaveValue(std::string(step.begin(), step.end())).whole()));
    }
    // Repeating needs some time in the repeated tail: with "20,0,0" and `repeat` 1 the loop in
    // `advance_frame` would go round zero-length steps without end. The sum is a double so that
    // long steps can't overflow an int.
    const bool repeats =
        repeat >= 0 && repeat < std::ssize(steps_) && std::accumulate(steps_.begin() + repeat, steps_.end(), 0.0) > 0;
    // The size as the return point ends the pattern, because `next_step_` then stays past the last
    // step.
    repeat_from_ = repeats ? repeat : steps_.size();
    next_step_ = 0;
    until_next_step_ = 0;
}

void Vibration::stop() {
    steps_.clear();
    host_.stop_rumble();
}

// Pulses that begin within one frame are felt as one.
void Vibration::advance_frame() {
    int rumble = 0;
    while (next_step_ < steps_.size() && until_next_step_ < frame_milliseconds) {
        if (next_step_ % 2 == 1) rumble += steps_[next_step_];
        until_next_step_ += steps_[next_step_];
        if (++next_step_ == steps_.size()) next_step_ = repeat_from_;
    }
    // The remainder carries over. With a frame of 16 ms, a 20 ms step leaves 4, so the next step
    // begins within the following frame and no drift builds up.
    until_next_step_ -= frame_milliseconds;
    if (rumble > 0) host_.rumble(rumble);
}

}  // namespace tt

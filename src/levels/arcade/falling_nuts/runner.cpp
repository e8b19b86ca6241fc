/*
 * Moves the number along the row as a chain of animations. run_to() sets the target and heading
 * and, where the body has to start or turn, plays a start animation first; hand_over() then calls
 * run(), which lays the path, and on_path_end() winds the run down. The name of the playing
 * animation serves as the state, so names played in one method have to match those compared in
 * another. Changing the number shown goes on apart from this, as a fade in on_update().
 */
#include "levels/arcade/falling_nuts/runner.h"

#include <fmt/core.h>

namespace tt {
namespace {

constexpr double number_depth = 0;
// From full alpha this takes about 20 updates; coming back at 0.02 takes about 50.
constexpr double fade_out_step = 0.05;
constexpr double fade_in_step = 0.02;
constexpr double steps_gain = 0.5;
constexpr double steps_pitch = 1.6;
constexpr double hurried_steps_pitch = 2;

struct Mix {
    const char* from;
    const char* to;
    double seconds;
};
constexpr Mix mixes[] = {{"catch", "before_run_right", 0.5},
                         {"catch", "before_run_left", 0.5},
                         {"catch", "idle", 0.7},
                         {"run_right", "before_run_left", 0.3},
                         {"run_left", "before_run_right", 0.3}};

// What the keypad's 1 to 8 show, for developers.
constexpr const char* poses[] = {"catch", "before_run_right", "before_run_left", "run_right", "run_left",
                                 "idle",  "after_run_right",  "after_run_left"};
constexpr double stop_mix_step = 0.1;

}  // namespace

RunningNumber::RunningNumber(Callback when_changed) : when_changed_(std::move(when_changed)) { depth = number_depth; }

void RunningNumber::on_create() {
    target_x_ = position.x;
    set_sprite(slot("spr_number"));
    for (const auto& mix : mixes) skeleton().set_mix(mix.from, mix.to, seconds(mix.seconds));
    play_on(0, "idle");
    play_on(1, "run_right_speed_off_idle");
}

// The footsteps loop, so they would play on after the number is gone.
void RunningNumber::on_destroy() { stop_steps(); }

void RunningNumber::on_key(std::string_view key) {
    if (!game().developer_aids()) return;
    if (key == "up") return change_stop_mix(stop_mix_step);
    if (key == "down") return change_stop_mix(-stop_mix_step);
    for (int i = 1; i <= static_cast<int>(std::size(poses)); ++i) {
        if (key == fmt::format("keypad {}", i)) play_on(0, poses[i - 1]);
    }
}

void RunningNumber::change_stop_mix(double by) {
    stop_mix_ += by;
    skeleton().set_mix("after_run_right", "catch", seconds(stop_mix_));
    skeleton().set_mix("after_run_left", "catch", seconds(stop_mix_));
    log_debug(game(), fmt::format("stop to catch: {}", stop_mix_));
}

void RunningNumber::show(int number) {
    set_skin("skin_" + std::to_string(number));
    const std::string& body = animation_on(0);
    // A running number keeps running under its new skin.
    if (body != "run_right" && body != "run_left") play_on(0, "idle");
    fading_out_ = false;
    fading_in_ = true;
    when_changed_();
}

void RunningNumber::change_to(int number) {
    next_number_ = number;
    fading_out_ = true;
}

void RunningNumber::on_update() {
    // Fading out goes first, so a change asked for during a fade-in turns it round from the alpha
    // reached.
    if (fading_out_) {
        alpha = approach(alpha, 0, fade_out_step);
        if (alpha <= 0) show(next_number_);
    } else if (fading_in_) {
        alpha = approach(alpha, 1, fade_in_step);
        fading_in_ = alpha < 1;
    }
}

void RunningNumber::run_to(double x) {
    // The same x again hurries a path that goes at normal speed. While the start animation still
    // plays there is no path yet, so only speed_ is raised, for run() to pick up.
    if (equal(x, target_x_)) {
        if (on_path() && equal(path_speed(), speed)) return hurry();
        if (!on_path()) speed_ = hurried_speed;
        return;
    }
    if (equal(position.x, x)) return;
    target_x_ = x;
    speed_ = speed;
    right_ = x > position.x;
    stop_path();
    play_on(1, "run_right_speed_off_idle");
    const std::string& body = animation_on(0);
    // From rest, or against the present run, the start animation comes first and the steps fall
    // silent. Already running the right way, it takes the new target without a break.
    if (body == "idle" || body == "catch" || body == "run_" + std::string(right_ ? "left" : "right")) {
        play_on(0, "before_run_" + heading());
        stop_steps();
    } else {
        run();
    }
}

void RunningNumber::run() {
    // Keeps the path from starting at its own end.
    if (equal(position.x, target_x_)) position.x += 1;
    follow_smooth_path(speed_, {{target_x_, position.y}});
    play_on(0, "run_" + heading());
    if (!audio().is_playing(steps_)) steps_ = play_sound(Streamed::footsteps, {.loop = true, .gain = steps_gain});
    // The loop may still be the one from a hurried path, so its pitch is set back here.
    audio().set_pitch(steps_, steps_pitch);
    if (speed_ > speed) hurry();
}

void RunningNumber::hurry() {
    // A path at 16 is raised to 24 with quicker steps; one already at 24 just gets the streak.
    if (path_run && equal(path_run->speed, speed)) {
        path_run->speed = hurried_speed;
        audio().set_pitch(steps_, hurried_steps_pitch);
    }
    play_on(1, "run_" + heading() + "_speed_on");
}

void RunningNumber::on_path_end() {
    if (animation_on(0) == "run_" + heading()) play_on(0, "after_run_" + heading());
    play_on(1, "run_right_speed_off_idle");
    stop_steps();
}

void RunningNumber::catch_nut() {
    // A number on the move goes on with what it is doing.
    if (animation_on(0) == "idle") play_on(0, "catch");
}

void RunningNumber::stop_steps() { audio().stop(std::exchange(steps_, {})); }

// Picks what follows the animation on a track and returns whether it did: a start leads to the
// run, a stop or a catch to idle.
bool RunningNumber::hand_over(int track) {
    const std::string& playing = animation_on(track);
    if (track == 0) {
        if (playing == "before_run_right" || playing == "before_run_left") {
            run();
            return true;
        }
        if (playing == "after_run_right" || playing == "after_run_left" || playing == "catch") {
            play_on(0, "idle");
            return true;
        }
        return false;
    }
    if (playing == "run_left_speed_on" || playing == "run_right_speed_on") {
        // Swaps the ending: "run_left_speed_on" loses its last three characters and becomes
        // "run_left_speed_idle".
        play_on(1, playing.substr(0, playing.size() - 3) + "_idle");
        return true;
    }
    return false;
}

}  // namespace tt

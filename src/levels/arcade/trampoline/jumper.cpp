/*
 * Plays a number's run, bounces and fall, and tells its owner through hooks when each bounce, the
 * stand and the end of the fall come. bounce() only starts an animation; on_update() then compares
 * its frame with fixed tables until the number stands. The scenery loops beside it and can hide
 * itself at the end of a lap.
 */
#include "levels/arcade/trampoline/jumper.h"

#include <array>
#include <cmath>

namespace tt {
namespace {

// Frames of "grab_N": the bounce k, and where a number of value k stands again on the ground.
constexpr std::array<double, 10> bounce_frames{50, 66, 83, 98, 120, 138, 156, 176, 195, 215};
constexpr std::array<double, 10> standing_frames{70, 90, 105, 122, 140, 159, 177, 198, 217, 236};

constexpr double running_gain = 0.2;
constexpr double running_pitch = 1.2;
constexpr double run_up_gain = 0.3;
constexpr double run_up_pitch = 1.6;
constexpr double run_up_speed = 1.2;
constexpr double bounce_gain = 0.5;
constexpr double lowest_bounce_pitch = 0.7;
constexpr double pitch_per_bounce = 1.0 / 15;

const SoundSource running_sound{Streamed::footsteps};

}  // namespace

void TrampolineJumper::on_create() { set_sprite(slot("spr_numbers")); }

void TrampolineJumper::run(int value) {
    value_ = value;
    set_skin("skin_" + std::to_string(value));
    play("run");
    animation_speed = 1;
    watching_ = false;
    next_bounce_ = 1;
    keep_running(running_gain, running_pitch);
}

void TrampolineJumper::bounce() {
    play("grab_" + std::to_string(value_));
    watching_ = true;
    next_bounce_ = 1;
    animation_speed = run_up_speed;
    keep_running(run_up_gain, run_up_pitch);
}

void TrampolineJumper::fall() {
    play("falling");
    stop_running();
}

// Retunes a loop that is already playing rather than starting it anew, so the steps run on
// unbroken from run() into bounce().
void TrampolineJumper::keep_running(double gain, double pitch) {
    if (!audio().is_playing(running_)) {
        running_ = play_sound(running_sound, {.loop = true, .gain = gain, .pitch = pitch});
        return;
    }
    audio().set_gain(running_, gain);
    audio().set_pitch(running_, pitch);
}

void TrampolineJumper::stop_running() { audio().stop(std::exchange(running_, {})); }

void TrampolineJumper::on_update() {
    if (!watching_) return;
    // Value 3 bounces at frames 50, 66 and 83 and stands at 105. Rounding up lets frame 49.2 count
    // as 50, since a speed such as 0.8 lands between whole frames.
    const double at = std::ceil(frame());
    if (next_bounce_ <= value_ && at_least(at, bounce_frames[next_bounce_ - 1])) {
        // The pitch climbs from about 0.77 at the first bounce to 1.3 at the ninth.
        play_sound(Streamed::number_bounces_1,
                   {.gain = bounce_gain, .pitch = lowest_bounce_pitch + next_bounce_ * pitch_per_bounce});
        hooks_.on_bounce(next_bounce_++);
    } else if (next_bounce_ > value_ && at_least(at, standing_frames[value_ - 1])) {
        watching_ = false;
        hooks_.on_stand();
    }
}

void TrampolineJumper::on_animation_end() {
    if (animation().starts_with("grab_")) return hold_last_frame();
    if (animation() == "falling") hooks_.on_fallen();
}

void Scenery::on_create() {
    set_sprite(slot(sprite_name_));
    play(animation_);
}

void Scenery::show() {
    visible = true;
    animation_speed = 1;
    // Takes back a fly_off() whose lap has not ended yet, or the birds would vanish during the new
    // run.
    flies_off_ = false;
}

void Scenery::on_animation_end() {
    if (!flies_off_) return;
    visible = false;
    animation_speed = 0;
    flies_off_ = false;
}

}  // namespace tt

/*
 * Leaps a figure on by two: leap() starts the animation, and on_update() hangs the climb, the
 * puff, the new skin and the landing on its frames. The jump leaves the x position alone until
 * stand_where_landed() moves it. leapfrog_scroll_shift() gives a shift that swells and dies away
 * over one step.
 */
#include "levels/common/leaping_number.h"

#include <algorithm>
#include <cmath>

namespace tt {
namespace {

constexpr int last_jump_from = 8;  // to 10, whose two digits need a jump of their own
// Frames of a jump.
constexpr double leaves_ground = 13;
constexpr double puffs = 18;
constexpr double changes = 20;
constexpr double lands = 30;
constexpr double puff_sound_from = 4;  // seconds into it
constexpr double climb_per_frame = 4;
constexpr double scroll_top_speed = 12;
constexpr double scroll_phase_start = 0.1;
constexpr double scroll_phase_span = 3.0;

std::string skin_of(int number) { return "skin_" + std::to_string(number); }

}  // namespace

void LeapingNumber::on_create() {
    set_sprite(figure_);
    set_skin(skin_of(shown_));
    play("idle_hi");
    set_frame(random().between(1, frame_count() / 3));
}

void LeapingNumber::leap(Callback on_landing) {
    on_landing_ = std::move(on_landing);
    play(shown_ >= last_jump_from ? "jump_9_to_10" : "jump");
    watching_jump_ = true;
}

void LeapingNumber::on_update() {
    if (!watching_jump_) return;
    climb_to_line();
    if (crossed_frame(puffs)) puff();
    // A 3 wears skin_5 from frame 20, but shown_ turns to 5 only on landing at frame 30.
    if (crossed_frame(changes)) set_skin(skin_of(shown_ + 2));
    if (crossed_frame(lands)) {
        watching_jump_ = false;
        shown_ += 2;
        on_landing_();
    }
}

void LeapingNumber::climb_to_line() {
    if (position.y <= line_y_ || frame() <= leaves_ground) return;
    // Smaller y is higher. From 10 below the line the climb takes three updates, of 4, 4 and 2, as
    // max() stops it at the line.
    position.y = std::max(line_y_, position.y - climb_per_frame);
}

void LeapingNumber::puff() {
    if (exists<SmokePuff>()) return;
    create<SmokePuff>(position, depth - 1);
    play_sound(Sound::arrival_and_puff, {.from = puff_sound_from});
}

void LeapingNumber::on_animation_end() {
    if (animation() == "idle_hi")
        play("idle");
    else if (animation() == "jump")
        play("idle_after_jump");
    else if (animation() == "jump_9_to_10")
        play("idle_after_jump_10");
}

void LeapingNumber::stand_where_landed() {
    position.x += 2 * step;
    const double frame_now = frame();
    play("idle");
    set_frame(frame_now);
}

double leapfrog_scroll_shift(double distance_left) {
    // A full step left gives 12 * sin(0.1), rounded to 1; half a step gives 12, and none gives 0.
    // Without the starting phase of 0.1 the first shift would be 0.
    const double share_done = 1 - distance_left / LeapingNumber::step;
    return std::round(scroll_top_speed * std::sin(scroll_phase_start + scroll_phase_span * share_done));
}

void SmokePuff::on_create() {
    set_sprite(slot("spr_smoke"));
    play("action");
}

}  // namespace tt

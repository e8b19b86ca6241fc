/*
 * Moves the touchable balloons of the two level endings and times their bursts. A subclass decides
 * when a touch counts and calls pop(), which tells the listener, plays the burst and starts the
 * timers for the bang and the nut. The end of the burst animation then destroys the balloon.
 */
#include "shell/level_end/balloons.h"

#include "core/utilities.h"

namespace tt {
namespace {

constexpr double balloon_scale = 0.5;
constexpr double bang_delay = 8;
constexpr double nut_delay = 20;

constexpr double crossing_speed = 10;
constexpr double fade_margin = 200;  // from the right edge
constexpr double fade_step = 0.1;
constexpr double bob_depth = 20;
constexpr double bob_frames = 100;
constexpr double latest_bob_phase = 0.8;

constexpr double rising_speed = 7;
constexpr double overshoot = 200;  // above the top edge

}  // namespace

void Balloon::on_create() {
    set_sprite(load_sprite("spr_ending_baloon", "sd/menu_assets/mg_level_ending/shariki.json"));
    set_skin(random().pick({"blue", "pink", "red", "yellow"}));
    play("idle");
    animation_speed = 2;
    scale = uniform(balloon_scale);
}

void Balloon::pop(std::string_view burst) {
    popped_ = true;
    // The listener comes before the timers because it may set drop_nut, which the nut timer will
    // call.
    if (when_popped) when_popped(*this);
    play(burst);
    bang_timer_.start(bang_delay);
    nut_timer_.start(nut_delay);
}

void Balloon::on_animation_end() {
    if (!popped_) return;
    // A timer still running means the nut hasn't dropped yet, so it drops now, before the balloon
    // is gone.
    if (nut_timer_.running()) drop_nut();
    destroy();
}

void CrossingBalloon::on_create() {
    Balloon::on_create();
    alpha = 0;
    motion.set_velocity({crossing_speed, 0});
    bob_phase_ = random().real(0, latest_bob_phase);
}

void CrossingBalloon::on_update() {
    if (position.x > game().view.right - fade_margin) fading = true;
    // A balloon that carries a nut doesn't fade out, or it could be destroyed before dropping it.
    if (fading && !drop_nut) {
        alpha = approach(alpha, 0, fade_step);
        if (alpha == 0) destroy();
    } else if (position.x > game().view.left) {
        alpha = approach(alpha, 1, fade_step);
    }
    bob_phase_ = std::fmod(bob_phase_ + 1 / bob_frames, 1);
    // The sine stays positive, so the balloon hangs about 2 to 20 below its starting height,
    // lowest at phase 0.5. A full phase takes 100 updates.
    position.y = start_position.y + bob_depth * std::sin(lerp(0.1, pi - 0.1, bob_phase_));
}

void CrossingBalloon::on_press() {
    // A balloon still fading in, or already fading out, can't be popped.
    if (!popped() && alpha == 1) pop("boom");
}

void RisingBalloon::on_create() {
    Balloon::on_create();
    // Scaled by the view's height: a view 1.5 times the reference height gives a speed of 10.5
    // instead of 7.
    motion.set_velocity({0, -rising_speed * game().view.height() / ref_height});
    sway_ = random().between(5, 10);
    if (random().coin()) sway_ = -sway_;
    top_bounds_ = game().view.top - overshoot;
}

// It swings one and a half times on its way up.
void RisingBalloon::on_update() {
    if (popped()) return;
    if (at_most(position.y, top_bounds_)) return destroy();
    const double climbed = fraction_between(start_position.y, top_bounds_, position.y);
    position.x += round_even(sway_ * std::sin(lerp(0.1, 3 * pi, climbed)));
}

void RisingBalloon::on_press() {
    if (popped()) return;
    motion.speed = 0;
    pop(random().pick({"boom", "boom_2", "boom_3", "boom_4", "boom_5"}));
}

}  // namespace tt

/*
 * Carries a can through its life: it grows in, follows the finger, and on release either flies to
 * the tree and pours or flies home. The flags dragged_, hit_, growing_in_ and fading_ say which
 * phase it is in, and the end of a path or an animation moves it on. Picking up one can stands the
 * others down; a can that gets home or has poured lets them be touched again. The finished pouring
 * goes to WateringControl, which counts and pays.
 */
#include <fmt/core.h>

#include "core/view/guards.h"
#include "hub/watering/parts.h"

namespace tt {
namespace {

constexpr double fly_speed = 20;
constexpr double pouring_depth = -9;
constexpr double fade_step = 0.1;
constexpr double guard_margin = 10;
constexpr Vec2 guarded_size{96, 64};  // times its scale

// A can let go over this stretch lands on the tree's foot, whatever its height.
constexpr double hit_reach = 100;

}  // namespace

void WateringCan::on_create() {
    set_sprite(slot("spr_daily_watering_can"));
    set_skin(can_type);
    play("action_on");
    start_depth_ = depth;
    alpha = 0;
    scale = {};
}

void WateringCan::on_update() {
    if (growing_in_) {
        alpha = std::min(alpha + fade_step, 1.0);
        growing_in_ = alpha < 1;
    } else if (fading_) {
        alpha -= fade_step;
        if (alpha <= 0) return destroy();
    }
    if (growing_in_ || fading_) scale = uniform(alpha);
    if (dragged_) {
        position = finger_at + finger_offset_;
        keep_clear();
    }
}

void WateringCan::keep_clear() {
    const Extent extent{.size = guarded_size, .use_scale = true};
    keep_in_view(*this, {.margin = guard_margin, .extent = extent});
    keep_off_corners(*this, {.margin = guard_margin, .extent = extent});
}

void WateringCan::on_press() {
    if (dragged_ || hit_ || on_path()) return;
    dragged_ = true;
    // Keeps the can at the same distance from the finger, so that it does not jump to the
    // fingertip when grabbed.
    finger_offset_ = position - finger_at;
    each<WateringCan>([this](WateringCan& other) {
        if (&other != this) other.stand_down();
    });
    if (const auto control = find<WateringControl>()) control->stop_hints();
}

void WateringCan::on_global_release() {
    if (!std::exchange(dragged_, false)) return;
    // Just the horizontal distance counts: with the target at x 580, a release at 500 is 80 away
    // and hits, while one at 680 is exactly 100 away and misses.
    if (std::abs(position.x - can_target.x) < hit_reach) {
        stop_voice();
        touch_enabled = false;
        hit_ = true;
        play_game_drop_success();
        start_path(Path::straight({position, can_target}), fly_speed);
        report_move("success");
    } else {
        play_game_drop_failure();
        fly_home();
        report_move("fail");
    }
}

void WateringCan::fly_home() { start_path(Path::straight({position, start_position}), fly_speed); }

void WateringCan::stand_down() {
    touch_enabled = false;
    dragged_ = false;
    if (!hit_) fly_home();
}

void WateringCan::stand_by() {
    if (!hit_) touch_enabled = true;
}

void WateringCan::on_path_end() {
    if (hit_) return pour();
    bool any_dragged = false;
    each<WateringCan>([&](WateringCan& other) {
        // A can that was stood down does not turn its own touches back on, so whichever can gets
        // home does it for the others.
        if (&other != this) other.stand_by();
        any_dragged = any_dragged || other.dragged_;
    });
    if (const auto control = find<WateringControl>(); control && !any_dragged) control->arm_hint();
}

void WateringCan::pour() {
    // Behind the foreground at -10, yet in front of the tree at 15.
    depth = pouring_depth;
    play("action_1");
    play_sound(Streamed::can_pours);
}

void WateringCan::on_animation_end() {
    if (animation() == "action_on") return play("idle");
    if (animation() == "action_1") done_pouring();
}

// A developer holding Shift keeps the can for another watering.
void WateringCan::done_pouring() {
    play("idle");
    each<WateringCan>([this](WateringCan& other) {
        if (&other != this) other.stand_by();
    });
    // hit_ has to be cleared before can_watered, whose stand_down then sends the kept can home; a
    // can still marked as hit would stay where it poured.
    if (game().developer_aids() && game().input.key_held("shift")) {
        depth = start_depth_;
        hit_ = false;
    } else {
        fading_ = true;
    }
    if (const auto control = find<WateringControl>()) control->can_watered(*this);
}

void WateringCan::report_move(std::string_view result) const {
    metrics().send_prefixed("tree_daily_reward", {"move_item", result, settings().launch_count});
}

}  // namespace tt

/*
 * Runs the numbers that hide in the dark and the spiders beside them. A number starts invisible;
 * after a short timer settle() reads its hiding place from the skeleton and puts a spider near its
 * foot. The flashlight then calls notice_light() on both to set how visible they are, and
 * come_out() on a number it has found. From there on_animation_end() steps the number through its
 * animations and calls back on the way.
 */
#include "levels/arcade/storeroom/hiders.h"

#include <fmt/core.h>

#include "levels/arcade/storeroom/flashlight.h"

namespace tt {
namespace {

constexpr double number_depth = 9;
constexpr double settle_delay = 10;  // frames, for its skeleton to take its pose

constexpr double developer_dot = 5;  // the hiding place, shown with --developer

constexpr double spider_depth = -9;
constexpr double shy_distance = 100;
constexpr double run_speed = 7;
constexpr double out_of_sight = 50;  // beyond the view

// From the number's foot. The 3 has its nut on the other side.
constexpr Vec2 spider_offset(int number) { return {number == 3 ? -80.0 : 50.0, 0}; }

}  // namespace

HidingNumber::HidingNumber(int number) : value(number) {
    depth = number_depth;
    alpha = 0;
}

// One that has come out walks off in full view.
void HidingNumber::notice_light(const Flashlight& light) {
    // Until settle() has set hideout neither line applies, and alpha stays at the constructor's 0.
    if (collected) alpha = 1;
    if (can_be_found()) alpha = light.shows(*hideout);
}

void HidingNumber::on_create() {
    set_sprite(slot("spr_storeroom_number_" + std::to_string(value)));
    play("idle");
    settle_timer_.start(settle_delay);
}

void HidingNumber::settle() {
    // Without that bone the number's own place serves, so hideout is set either way and
    // can_be_found() turns true.
    hideout = get_bone_state("svet3").value_or(placement()).position;
    log_debug(game(), fmt::format("number {} hides at {}, {}", value, hideout->x, hideout->y));
    if (const auto foot = get_bone_state("footL")) create<Spider>(foot->position + spider_offset(value));
}

// Needs hideout to be set, as it is dereferenced here. A number that is already waving is left to
// finish.
void HidingNumber::beckon(double pulse_depth) {
    if (animation() != "idle") return;
    play("action_hi");
    pulse_ = create<OneShotAnimation>(
        *hideout, pulse_depth, OneShot{.sprite = slot("spr_storeroom_pulsation"), .animation_names = {"action"}});
}

void HidingNumber::come_out(Callback when_nut_taken) {
    when_nut_taken_ = std::move(when_nut_taken);
    // This makes can_be_found() false, so the light no longer dims the number, and
    // dwell_on_number() does not call here again.
    collected = true;
    play("action_take");
    pulse_.destroy();
    when_found();
    play_sound(Sound::number_found_1 + (value - 1));
}

void HidingNumber::on_animation_event(std::string_view name) {
    if (name == "walk" && !audio().is_playing(steps_)) steps_ = play_sound(Sound::number_steps);
}

void HidingNumber::on_animation_end() {
    if (animation() == "action_hi") {
        play("idle");
    } else if (animation() == "action_take") {
        play("action_go");
        when_nut_taken_();
    } else if (animation() == "action_go") {
        play("idle_off");
        audio().stop(steps_);
        // Comes last, because after the stage's third find it leads to next_stage(), which can
        // destroy this number.
        when_gone();
    }
}

void HidingNumber::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    if (game().developer_aids() && hideout) canvas.fill_circle(*hideout, developer_dot, {black});
}

Spider::Spider() {
    depth = spider_depth;
    alpha = 0;
}

void Spider::on_create() {
    set_sprite(slot("spr_storeroom_spider"));
    play("idle_1");
}

void Spider::notice_light(const Flashlight& light) {
    alpha = light.shows(position);
    if (at_least(distance(light.light(), position), shy_distance)) return;
    // The speed is still 0 at the first scare, so the looping sound starts once. Later calls just
    // turn the spider away from the light again.
    if (!is_running()) {
        play("idle");
        tiptoes_ = play_sound(Sound::spider_tiptoes, {.loop = true});
    }
    angle = motion.direction = direction_to(light.light(), position);
    motion.speed = run_speed;
}

void Spider::on_animation_end() {
    // The negative inset widens the view by 50 on each side.
    if (!is_running() || fit().rect().inset(uniform(-out_of_sight)).contains(position)) return;
    audio().stop(tiptoes_);
    destroy();
}

}  // namespace tt

/*
 * Carries the canal's water from pond to garden as a chain of animations linked by callbacks. A
 * release asked of the pond waits for its idle loop to end, and a timer then reports the water at
 * the trench. The trench reports halfway and at its end, and watering the garden sets its carrots
 * growing. The callbacks come from the caller, so apart from the garden starting the carrots, no
 * actor here drives another. Resetting the pond and digging the trench anew cancel their running
 * timers.
 */
#include "levels/arcade/canal/scenery.h"

#include "progress/shop.h"

namespace tt {
namespace {

constexpr Vec2 water_origin{1024, 345};  // the pond's and the trench's skeletons are drawn in room coordinates
constexpr double pond_depth = 17;
constexpr double trench_depth = 19;
constexpr double garden_depth = 19;
constexpr double garden_scale = 0.55;
constexpr double carrot_depth = 18;
constexpr double squirrel_depth = 17;
constexpr double squirrel_scale = 0.7;

constexpr double sluice_to_trench = 15;  // frames from the sluice opening to the water entering the trench
constexpr double sluice_sound_frame = 50;
constexpr double carrot_fade_step = 0.02;

std::string_view outlet_suffix(PondOutlet outlet) { return outlet == PondOutlet::low ? "_1" : "_2"; }

}  // namespace

Pond::Pond() { depth = pond_depth; }

void Pond::on_create() {
    position = water_origin;
    set_sprite(slot("spr_water"));
}

void Pond::reset(PondOutlet outlet) {
    outlet_ = outlet;
    releasing_ = false;
    // Left running, the timer would report water at the trench after the pond has gone back to
    // idle.
    trench_timer_.cancel();
    play("idle");
}

void Pond::on_update() {
    if (crossed_frame(sluice_sound_frame)) play_sound(Streamed::sluice_opens);
}

// The request is looked at only when an idle loop ends, so the sluice never cuts a ripple short.
// With the low outlet the animations run idle, action_1, idle_1. Since idle_1 matches neither
// branch, a further request has no effect until the pond is reset.
void Pond::on_animation_end() {
    const std::string suffix{outlet_suffix(outlet_)};
    if (animation() == "idle" && releasing_) {
        releasing_ = false;
        play("action" + suffix);
        trench_timer_.start(sluice_to_trench);
    } else if (animation() == "action" + suffix) {
        play("idle" + suffix);
    }
}

Trench::Trench() { depth = trench_depth; }

void Trench::dig(int layout) {
    position = water_origin;
    halfway_timer_.cancel();
    set_sprite(slot("spr_canal_" + std::to_string(layout)));
    play("idle");
}

void Trench::fill(Callback halfway, Callback reached_garden) {
    when_halfway_ = std::move(halfway);
    when_full_ = std::move(reached_garden);
    animation_speed = 1;
    play("action");
    play_sound(Streamed::trench_fills);
    // The count is read after play, so it is that of the filling animation. At a speed of 1, 40
    // frames put the halfway call at frame 20.
    halfway_timer_.start(frame_count() / 2.0);
}

void Trench::on_animation_end() {
    if (animation() != "action") return;
    hold_last_frame();
    std::exchange(when_full_, {})();
}

Carrot::Carrot(int state, Callback when_grown) : state_(state), when_grown_(std::move(when_grown)) {
    depth = carrot_depth;
}

void Carrot::on_create() { set_sprite(slot("spr_carrot_" + std::to_string(state_))); }

void Carrot::fade_into_next() {
    fading_out_ = true;
    // The successor takes over place, depth and callback, so the callback is handed down the chain
    // until the carrot in the last state calls it.
    create<Carrot>(position, depth, state_ + 1, when_grown_)->appear();
}

// Both fades move by 0.02 an update, so the old picture goes as the new one comes, in about 50
// updates. A carrot that has faded in either waits a second to grow again or, in the last state,
// reports that it is grown.
void Carrot::on_update() {
    if (fading_out_) {
        alpha -= carrot_fade_step;
        if (at_most(alpha, 0)) destroy();
    } else if (fading_in_) {
        alpha = std::min(1.0, alpha + carrot_fade_step);
        if (!equal(alpha, 1)) return;
        fading_in_ = false;
        state_ == last_state ? when_grown_() : grow();
    }
}

Garden::Garden() {
    depth = garden_depth;
    scale = uniform(garden_scale);
}

void Garden::on_create() { set_sprite(slot("spr_garden")); }

void Garden::reset(GardenInlet inlet) {
    inlet_ = inlet;
    play("idle");
}

void Garden::water(Callback when_soaked) {
    when_soaked_ = std::move(when_soaked);
    animation_speed = 1;
    static constexpr const char* by_inlet[] = {"action", "action_2", "action_3"};
    // The inlet's enum value is the index, so the names must keep the enum's order: low, high,
    // middle.
    play(by_inlet[static_cast<int>(inlet_)]);
    each<Carrot>([](Carrot& carrot) { carrot.grow(); });
}

void Garden::on_animation_end() {
    if (animation() == "idle" || !when_soaked_) return;
    hold_last_frame();
    // The member is emptied before the call, so a repeated animation end finds nothing to call,
    // and a callback set during the call is kept.
    std::exchange(when_soaked_, {})();
}

CanalSquirrel::CanalSquirrel() {
    depth = squirrel_depth;
    scale = uniform(squirrel_scale);
}

void CanalSquirrel::on_create() {
    set_sprite(slot("spr_squirrel"));
    dress_squirrel(*this);
    // One toss sets the order of both dances, so the first and the second always differ.
    const bool first = random().coin();
    dances_[0] = first ? "action_dance" : "action_dance_2";
    dances_[1] = first ? "action_dance_2" : "action_dance";
    play("hi");
}

void CanalSquirrel::stand_by(GardenInlet inlet) {
    // Below the trench's mouth when it is high, else above it.
    position = {250, inlet == GardenInlet::high ? 470.0 : 245.0};
    if (animation() != "hi") play("idle");  // her first greeting ends in idle by itself
}

void CanalSquirrel::dance(bool second) { play(dances_[second ? 1 : 0]); }

void CanalSquirrel::on_animation_end() {
    if (animation() != "idle") play("idle");
}

}  // namespace tt

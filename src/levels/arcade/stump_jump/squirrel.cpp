/*
 * Runs the squirrel as a chain of animations, in which the end of one picks the next, and the
 * berries that the child drags into her basket. Two counters carry the game: berries_in_sky_ holds
 * those still to come and berries_in_basket_ those shown in the basket, and each landed berry
 * moves one across. When the first reaches zero, the animation playing decides what follows: the
 * walk goes on after a bush, or she gets up and dances after a fall. A fall turns the basket's
 * berries back into berries in the sky.
 */
#include "levels/arcade/stump_jump/squirrel.h"

#include "progress/shop.h"

namespace tt {
namespace {

constexpr double walk_speed = 2.6;  // animation frames a frame: her feet keep pace with the ground
constexpr double frames_to_stop_after_tripping = 25;
constexpr double spilled_berry_scale = 0.5 * 1.2;
constexpr double berry_speed = 30;
constexpr double held_in_front = 10;

// The basket's places, in the order in which they fill.
constexpr const char* basket_slots[BasketSquirrel::basket_places] = {"ejymalina",  "ejymalina2", "ejymalina4",
                                                                     "ejymalina3", "ejymalina5", "ejymalina6"};

}  // namespace

BasketSquirrel::BasketSquirrel(Ref<StumpJump> level) : level_(std::move(level)) {}

void BasketSquirrel::on_create() {
    set_sprite(slot("spr_stump_squirrel"));
    dress_squirrel(*this);
    show_basket();
}

void BasketSquirrel::walk() {
    animation_speed = walk_speed;
    play("walk_right");
    // walk() runs again after a jump and after a bush; without the check, a call while the loop
    // plays would start a second one and lose the handle that stops the first.
    if (!audio().is_playing(steps_)) steps_ = play_sound(Streamed::squirrel_walks, {.loop = true});
}

void BasketSquirrel::stop_steps() { audio().stop(steps_); }

void BasketSquirrel::jump() {
    animation_speed = 1;
    play("jump");
    stop_steps();
}

void BasketSquirrel::lift_basket() {
    animation_speed = 1;
    play("idle_right_korzina_2");
    level_->stop_world();
    stop_steps();
}

void BasketSquirrel::trip() {
    animation_speed = 1;
    play("fall");
    stop_steps();
    play_sound(Streamed::squirrel_trips);
    // trip() itself leaves the world alone; the timer stops it 25 frames later. The timer also
    // clears the jumping flag, which otherwise waits for a jump_end event.
    fall_timer_.start(frames_to_stop_after_tripping);
}

void BasketSquirrel::on_animation_event(std::string_view name) {
    if (name == "jump_start") {
        level_->set_jumping(true);
        play_sound(Streamed::squirrel_jumps);
    } else if (name == "jump_end") {
        level_->set_jumping(false);
    }
}

void BasketSquirrel::on_animation_end() {
    const std::string& name = animation();
    if (name == "jump" || name == "idle_right_korzina_3") {
        walk();
    } else if (name == "idle_right_korzina_2") {
        play("idle_right_korzina");
    } else if (name == "fall") {
        spill();  // from the last pose of the fall, which the skeleton still holds
        play("fall_idle");
    } else if (name == "fall_up") {
        dance();
    } else if (name == "action_dance" || name == "action_dance_2") {
        play(name == "action_dance" ? "action_dance_2" : "action_dance");
    }
}

void BasketSquirrel::spill() {
    // The basket's count drops to 0 first, so that show_basket() below hides every place, while
    // the loop still runs over the old number: with six berries it takes places 0 to 5.
    berries_in_sky_ = std::exchange(berries_in_basket_, 0);
    for (int i = 0; i < berries_in_sky_; ++i) {
        const auto bone = get_bone_state(basket_slots[i]);
        if (!bone) continue;
        create<Berry>(bone->position, depth - 1, level_)->scale = bone->scale * spilled_berry_scale;
    }
    show_basket();
    level_->begin_collection();
    play_voices({"g_mushroom_jump_3", "g_mushroom_jump_1"});
}

void BasketSquirrel::berry_came_back() {
    --berries_in_sky_;
    ++berries_in_basket_;
    show_basket();
    if (berries_in_sky_ > 0) return level_->arm_hint();

    // The last berry may come before the basket is fully up.
    if (animation() == "idle_right_korzina" || animation() == "idle_right_korzina_2") {
        play("idle_right_korzina_3");
        level_->start_world();
    } else if (animation() == "fall_idle") {
        play("fall_up");
        play_sound(Streamed::squirrel_gets_up);
    }
    level_->end_collection();
}

void BasketSquirrel::dance() {
    berries_in_basket_ = 0;
    set_down_basket_ = basket();  // read before the front view replaces the skeleton
    set_sprite(slot("spr_squirrel"));
    dress_squirrel(*this);
    animation_speed = 1;
    play("action_dance");
    level_->celebrate();
}

void BasketSquirrel::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    if (set_down_basket_) canvas.draw(slot("spr_stump_basket"), *set_down_basket_);
}

void BasketSquirrel::show_basket() {
    // Places fill from the front: with two berries, places 0 and 1 show and 2 to 5 are hidden.
    for (int i = 0; i < basket_places; ++i) skeleton().set_slot_visible(basket_slots[i], i < berries_in_basket_);
}

std::optional<Vec2> BasketSquirrel::basket() const {
    const auto bone = get_bone_state("korzina");
    return bone ? std::optional(bone->position) : std::nullopt;
}

Berry::Berry(Ref<StumpJump> level)
    : DragPiece({.speed = berry_speed, .corner_margin = 10, .one_at_a_time = false}), level_(std::move(level)) {}

void Berry::on_create() {
    set_sprite(slot("spr_stump_berry"));
    // Smaller depths lie in front: a berry spilled at the squirrel's depth less 1 is held at her
    // depth less 11.
    rules.held_depth = depth - held_in_front;
}

std::optional<Vec2> Berry::landing_place() const {
    const auto squirrel = level_->squirrel();
    const auto basket = squirrel ? squirrel->basket() : std::nullopt;
    // Within one berry's height of the basket's middle counts as a hit. Without a basket every
    // drop misses, and the berry flies home.
    if (!basket || greater(distance(position, *basket), size().y)) return std::nullopt;
    return basket;
}

void Berry::on_landed() {
    if (const auto squirrel = level_->squirrel()) squirrel->berry_came_back();
    destroy();
}

}  // namespace tt

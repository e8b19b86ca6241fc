/*
 * Switches the squirrel between idling, eating and shaking her head, with each finished action
 * leading back to idling.
 */
#include "hub/cafe/cafe_parts.h"
#include "progress/shop.h"

namespace tt {
namespace {

constexpr double squirrel_scale = 0.6;

}  // namespace

void CafeSquirrel::on_create() {
    set_sprite(slot("anim_squirrel_anfas"));
    scale = uniform(squirrel_scale);
    dress_squirrel(*this);
    play("idle_cafe");
    start_at_random_frame();
}

void CafeSquirrel::eat() {
    dress_squirrel(*this);
    play("action_cafe");
    play_sound(Streamed::eating);
}

void CafeSquirrel::refuse() {
    // Only an idle squirrel refuses, so repeated taps neither restart the head shake nor cut a
    // meal short.
    if (animation() == "idle_cafe") play("action_no");
}

void CafeSquirrel::on_animation_end() {
    if (animation() == "idle_cafe") return;
    const bool ate = animation() == "action_cafe";
    dress_squirrel(*this);
    play("idle_cafe");
    if (ate) play_sound(Streamed::yummy);
}

}  // namespace tt

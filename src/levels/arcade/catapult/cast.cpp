/*
 * Plays the throw: the number waits in its first pose, jumps on a timer and calls back when the
 * jump has ended. The squirrel keeps her body on track 0 and her mouth on track 1, so she can chew
 * while her body is still surprised.
 */
#include "levels/arcade/catapult/cast.h"

#include "core/scenery/wardrobe.h"

namespace tt {
namespace {

constexpr double number_depth = 0;
constexpr double jump_delay = seconds(1);
constexpr double lands_on_arm = 17;
constexpr double flies = 27;

constexpr double squirrel_depth = 1;
constexpr double surprise_delay = seconds(1.5);
constexpr double gasp_delay = 17;
constexpr double eating_fade_ms = 300;
constexpr double quiet = 0.5;

}  // namespace

CatapultNumber::CatapultNumber(Callback when_thrown)
    : when_thrown_(std::move(when_thrown)),
      marks_("jump", {{lands_on_arm, [this] { play_sound(Streamed::catapult_jump); }},
                      {flies, [this] { play_sound(Streamed::catapult_fly); }}}) {
    depth = number_depth;
}

void CatapultNumber::on_create() { set_sprite(slot("spr_catapult")); }

void CatapultNumber::get_ready(int number) {
    set_skin("skin_" + std::to_string(number));
    play("jump");
    // Speed 0 holds the jump as a standing pose, and on_animation_end ignores it until jump sets
    // the speed to 1.
    animation_speed = 0;
    jump_timer_.start(jump_delay);
}

void CatapultNumber::jump() {
    marks_.arm();
    play("jump");
    animation_speed = 1;
}

void CatapultNumber::on_animation_end() {
    if (animation() != "jump" || animation_speed == 0) return;
    play("idle_2");
    when_thrown_();
}

CatapultSquirrel::CatapultSquirrel() { depth = squirrel_depth; }

void CatapultSquirrel::on_create() {
    set_sprite(slot("spr_squirrel"));
    set_skin(state<Wardrobe>().skin());
    play_on(0, "katapulta_idle_1");
    play_on(1, "katapulta_idle_rot_idle");
}

void CatapultSquirrel::watch() {
    play_on(0, "katapulta_idle_1");
    // The number's jump starts after one second, so her surprise comes half a second into it if
    // both are started together.
    surprise_timer_.start(surprise_delay);
}

void CatapultSquirrel::be_surprised() {
    play_on(0, "katapulta_action_1");
    gasp_timer_.start(gasp_delay);
}

void CatapultSquirrel::eat() {
    play_on(1, "katapulta_action_rot_eating");
    // Fruits fed in quick succession would otherwise pile their munching sounds on each other.
    if (audio().is_playing(munching_)) audio().fade_out(munching_, eating_fade_ms);
    munching_ = play_sound(Streamed::eating, {.gain = quiet});
}

// Gives the follow-up when a track's animation ends, and returns true only if it started one.
bool CatapultSquirrel::hand_over(int track) {
    const bool eating = animation_on(1) == "katapulta_action_rot_eating";
    if (track == 0 && animation_on(0) == "katapulta_action_1") {
        play_on(0, "katapulta_idle_2");
        // A mouth that is eating is left alone, since its own track brings it back to idle when
        // the bite ends.
        if (!eating) play_on(1, "katapulta_idle_rot_idle");
        return true;
    }
    if (track == 1 && eating) {
        play_on(1, "katapulta_idle_rot_idle");
        return true;
    }
    return false;
}

}  // namespace tt

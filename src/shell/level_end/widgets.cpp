/*
 * Holds the actors and buttons of the level-end screen, which steers them through cheer(), close()
 * and fade() and hears back through callbacks. Their animations drive them: the end of one starts
 * the next, calls the screen or destroys the actor. The buttons fade themselves in and out on
 * update.
 */
#include "shell/level_end/widgets.h"

#include "core/scenery/animations.h"
#include "hub/nuts/indicator.h"
#include "progress/shop.h"

namespace tt {
namespace {

constexpr double cheer_mix = 6;
constexpr double big_nut_scale = 0.85;
constexpr double count_delay = 20;
constexpr double fade_step = 0.1;

}  // namespace

void CheeringParty::on_create() {
    set_sprite(load_sprite("spr_end_level_party", "sd/menu_assets/mg_level_ending/party.json"));
    dress_squirrel(*this);
    play("arrive");
    skeleton().set_mix("dance", "cheer", cheer_mix);
    const SpriteRef bunting = load_sprite("spr_end_level_bunting", "sd/menu_assets/mg_level_ending/bunting.json");
    create<Backdrop>({position.x, fit().view_y}, depth + 1, bunting);
    play_sound(Streamed::level_won);
}

void CheeringParty::on_animation_end() {
    // Both the arrival and a cheer fall back to dancing; a dance that ends is not started again.
    if (animation() != "dance") play("dance");
}

void CheeringParty::cheer() {
    play("cheer");
    create<Confetti>(position, depth - 1, "action_3", false);
    play_sound(Streamed::prize_appears);
}

void EarnedNut::on_create() {
    set_sprite(load_sprite("spr_end_level_nut_anim", "sd/menu_assets/mg_level_ending/nuts.json"));
    scale = uniform(big_nut_scale);
    play("nut_start");
    count_timer_.start(count_delay);
}

void EarnedNut::count_nut() {
    // Raises the number shown and pays nothing, as the screen has paid the nut already.
    each<NutCounter>([](NutCounter& counter) { counter.show_more(1); });
    play_sound(Streamed::achievement_nuts);
}

void EarnedNut::on_animation_end() {
    if (animation() == "nut_start") {
        play("nut_idle");
        // Must follow play("nut_idle"): the callback may close the nut at once, and idling
        // afterwards would replace "nut_off", whose end destroys it.
        when_shown();
    } else if (animation() == "nut_off") {
        destroy();
    }
}

void EndLevelButton::on_create() {
    clicks_aloud = true;
    snap_to_view_edge = false;
    alpha = 0;
    align_ui(*this);
}

void EndLevelButton::on_update() {
    SqueezeButton::on_update();
    // A step of 0.1 takes ten updates from clear to solid. A button told to fade halfway turns
    // back from where it is.
    alpha = approach(alpha, fading_ ? 0 : 1, fade_step);
    if (fading_ && alpha == 0) destroy();
}

void EndLevelButton::on_press() {
    SqueezeButton::on_press();
    when_pressed();
}

void EndLevelButton::fade() {
    fading_ = true;
    touch_enabled = false;
}

void ReplayButton::on_create() {
    set_sprite(load_sprite("spr_end_level_btn_replay", "sd/menu_assets/mg_level_ending/replay.png"));
    EndLevelButton::on_create();
}

void NextLevelButton::on_create() {
    set_sprite(load_sprite("spr_btn_play", "sd/rm_hub_assets/play.png"));
    EndLevelButton::on_create();
}

}  // namespace tt

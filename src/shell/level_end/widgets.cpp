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

void end_level_party::on_create() {
    set_sprite(load_sprite("spr_end_level_party", "sd/menu_assets/mg_level_ending/party.json"));
    dress_squirrel(*this);
    play("arrive");
    skeleton().set_mix("dance", "cheer", cheer_mix);
    const SpriteRef bunting = load_sprite("spr_end_level_bunting", "sd/menu_assets/mg_level_ending/bunting.json");
    create<Backdrop>({position.x, fit().view_y}, depth + 1, bunting);
    play_sound("level_won");
}

void end_level_party::on_animation_end() {
    if (animation() != "dance") play("dance");
}

void end_level_party::cheer() {
    play("cheer");
    create<Confetti>(position, depth - 1, "action_3", false);
    play_sound("prize_appears");
}

void end_level_nut_anim::on_create() {
    set_sprite(load_sprite("spr_end_level_nut_anim", "sd/menu_assets/mg_level_ending/nuts.json"));
    scale = uniform(big_nut_scale);
    play("nut_start");
    count_timer_.start(count_delay);
}

void end_level_nut_anim::count_nut() {
    each<nuts_indicator>([](nuts_indicator& counter) { counter.show_more(1); });
    play_sound("achievement_nuts");
}

void end_level_nut_anim::on_animation_end() {
    if (animation() == "nut_start") {
        play("nut_idle");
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

void end_level_replay_btn::on_create() {
    set_sprite(load_sprite("spr_end_level_btn_replay", "sd/menu_assets/mg_level_ending/replay.png"));
    EndLevelButton::on_create();
}

void end_level_next_btn::on_create() {
    set_sprite(load_sprite("spr_btn_play", "sd/rm_hub_assets/play.png"));
    EndLevelButton::on_create();
}

}  // namespace tt

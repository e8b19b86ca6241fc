#include "core/scenery/bag.h"

#include "core/overlays/ending_leaf.h"
#include "core/scenery/animations.h"

namespace tt {
namespace {

constexpr double tilt = 2;
constexpr double rustle_starts_at = 5.3;  // seconds into the bag's sound

// The bag as the squirrel's own animations draw it.
constexpr Vec2 scale_beside_squirrel{1.85, 1.81};
constexpr Vec2 offset_from_squirrel{350, 253};

}  // namespace

void g_bag::on_create() {
    safe_sprite_index(sprite_load("spr_g_bag", "sd/g4_assets_14/g-14_bag.json"));
    angle = tilt;
    play("idle_2");
}

void g_bag::bring() {
    visible = false;
    if (const auto leaf = find<ending_leaf>()) {
        leaf->when_gone = then(&g_bag::bring);
    } else {
        send_squirrel("action_rukzak_show", then(&g_bag::put_down));
    }
}

void g_bag::put_down() {
    visible = true;
    if (callback_after_placing) callback();
}

void g_bag::open() {
    play("action_1");
    animation_speed = 1;
    if (!double_number) rustle();
}

void g_bag::close() {
    play("action_2");
    animation_speed = 1;
    rustle();
}

void g_bag::on_animation_end() {
    if (animation() == "action_1") {
        play("idle_2");
        if (!double_number) callback();
    } else if (animation() == "action_2") {
        show_closed();
        if (!use_squirrel) return callback();
        send_squirrel("action_rukzak_close", callback);
        destroy();
    }
}

void g_bag::rustle() {
    if (play_snd) snd(Sound::bag, {.from = rustle_starts_at});
}

void g_bag::send_squirrel(std::string action, Callback when_done) {
    const Vec2 her_scale = scale / scale_beside_squirrel;
    OneShot shot{.sprite = sprite_load("spr_squirrel", "sd/mg_6_assets/belka_fas.json"),
                 .anim_names = {std::move(action)},
                 .skin_name = state<Wardrobe>().skin(),
                 .callback = std::move(when_done)};
    create<disposable_animation>(position - offset_from_squirrel * her_scale, depth - 1, std::move(shot))->scale =
        her_scale;
}

}  // namespace tt

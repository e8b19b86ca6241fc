/*
 * Steps a bag through being brought, opened, closed and carried off, and tells its owner of each
 * step through the callbacks in BagSetup. Opening and closing only start an animation;
 * on_animation_end() reports the step when it finishes. The squirrel is a separate one-shot
 * animation, played while the bag itself is hidden or being destroyed.
 */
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

void Bag::on_create() {
    set_sprite(load_sprite("spr_g_bag", "sd/g4_assets_14/g-14_bag.json"));
    angle = tilt;
    play("idle_2");
}

void Bag::bring() {
    visible = false;
    // With leaves still there, bring() books itself to run again when they are gone.
    if (const auto leaf = find<LeafTransition>()) {
        leaf->when_gone = then(&Bag::bring);
    } else {
        send_squirrel("action_rukzak_show", then(&Bag::put_down));
    }
}

void Bag::put_down() {
    visible = true;
    setup_.when_put_down();
}

void Bag::open() {
    play("action_1");
    animation_speed = 1;
    if (setup_.rustle == Rustle::always) rustle();
}

void Bag::close() {
    play("action_2");
    animation_speed = 1;
    if (setup_.rustle != Rustle::never) rustle();
}

void Bag::on_animation_end() {
    if (animation() == "action_1") {
        // Set before the callback, so that a callback which closes the bag at once is not
        // overridden.
        play("idle_2");
        setup_.when_opened();
    } else if (animation() == "action_2") {
        show_closed();
        if (!setup_.carried_off) return setup_.when_closed();
        // The shot gets its own copy of the callback, since the bag is gone before she finishes.
        send_squirrel("action_rukzak_close", setup_.when_carried_off);
        destroy();
    }
}

void Bag::rustle() { play_sound(Sound::bag, {.from = rustle_starts_at}); }

void Bag::send_squirrel(std::string action, Callback when_done) {
    // A bag scaled 1.85 by 1.81 gives her scale 1 and the full offset of 350 and 253; at half
    // that, both are halved.
    const Vec2 her_scale = scale / scale_beside_squirrel;
    OneShot shot{.sprite = load_sprite("spr_squirrel", state<Wardrobe>().front_view()),
                 .animation_names = {std::move(action)},
                 .skin_name = state<Wardrobe>().skin(),
                 .callback = std::move(when_done)};
    create<OneShotAnimation>(position - offset_from_squirrel * her_scale, depth - 1, std::move(shot))->scale =
        her_scale;
}

}  // namespace tt

#pragma once

#include "core/actor.h"
#include "levels/numbers/common/loop_cry.h"

namespace tt {

// A number locked in a cage. It comes in, calls for help once a lap, and is set free when a key reaches the lock.
// Its skeleton holds the cage, which opens in "action_1".
class CagedNumber : public Actor {
    OBJECT_TYPE(CagedNumber, Actor);

    CagedNumber(SpriteRef figure, double cry_frame)
        : figure_(std::move(figure)), cry_("idle_1", cry_frame, Sound::caged_number_cries) {}

    void on_create() override {
        set_sprite(figure_);
        play("action_0");
        play_sound(Sound::caged_number_appears);
    }
    void on_update() override { cry_.update(*this); }
    void on_animation_end() override {
        if (animation() == "action_0") play("idle_1");
        if (animation() == "action_1") hold_last_frame();
    }

    void set_free() {
        play("action_1");
        cry_.silence(*this);
        play_sound(Sound::caged_number_freed);
        praise();
    }

private:
    SpriteRef figure_;
    LoopCry cry_;
};

}  // namespace tt

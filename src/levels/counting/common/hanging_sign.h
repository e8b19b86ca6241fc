#pragma once

#include "core/actor.h"

namespace tt {

// The three places of "left + right = equal".
enum class SumPlace { left, right, equal };

// A board on a rope, for one number of a sum. It hangs still but for one swing between tasks.
class HangingSign : public Actor {
    OBJECT_TYPE(HangingSign, Actor);

    HangingSign(SumPlace place, Vec2 rope_point) : place_(place), rope_point_(rope_point) {}
    void on_create() override;
    void on_animation_end() override;
    void on_draw(Canvas& canvas) override;

    void swing();

    Callback when_at_rest;

private:
    SumPlace place_;
    Vec2 rope_point_;
    SpriteRef rope_;
};

}  // namespace tt

#pragma once

#include <vector>

#include "core/hints/hands.h"

namespace tt {

// One of the row of arrows that light up in turn along a swipe.
class SwipeArrow : public Actor {
    OBJECT_TYPE(SwipeArrow, Actor, "hand_swipe_arrow");

    explicit SwipeArrow(int slot_number);
    void on_update() override;

    Callback when_dark;

private:
    enum class Stage { waiting, rising, lit, falling, done };

    Stage stage_ = Stage::waiting;
    int frames_left_;
};

// Two circles, arrows that run between them three times, and a hand that glides along once.
class SwipeHand : public HintHand {
    OBJECT_TYPE(SwipeHand, HintHand, "hand_swipe");

    explicit SwipeHand(Vec2 end_point) : end(end_point) { depth = -1000; }
    void on_create() override;
    void on_update() override;
    void on_path_end() override { gliding_ = Glide::done; }
    void on_draw(Canvas& canvas) override;
    void on_destroy() override { destroy_all<SwipeArrow>(); }

    const Vec2 end;

private:
    enum class Glide { not_yet, appearing, moving, done };

    void start_pass();
    void end_pass();
    void move_hand();

    SpriteRef circle_;
    SpriteRef arrow_;
    double circle_alpha_ = 0;
    int passes_ = 0;
    Glide gliding_ = Glide::not_yet;
    Timer arrowless_pass_timer_{this, &SwipeHand::end_pass};
};

}  // namespace tt

#pragma once

#include "core/touch/touch.h"
#include "levels/ride/ride/rider.h"

namespace tt {

// How far she has come from the start line to the finish.
class RideProgress : public Actor {
    OBJECT_TYPE(RideProgress, Actor, "platformer_progress_bar");

    RideProgress(Ref<Rider> rider, double start_x, double finish_x)
        : rider_(std::move(rider)), start_x_(start_x), finish_x_(finish_x) {}
    void on_create() override;
    void on_draw(Canvas& canvas) override;

private:
    Ref<Rider> rider_;
    double start_x_;
    double finish_x_;
};

// The whole screen: while the first finger is on it, she pushes on.
class RideFinger : public Touchable {
    OBJECT_TYPE(RideFinger, Touchable, "platformer_input");

    RideFinger(Callback on_down, Callback on_up) : on_down_(std::move(on_down)), on_up_(std::move(on_up)) {}
    void on_create() override { held_on_screen = true; }
    bool is_hit(Vec2) const override { return true; }
    bool awaits_touch() const override { return false; }
    void on_draw(Canvas&) override {}
    void on_press() override;
    void on_global_release() override;

    bool held() const { return held_by_ != no_finger; }

private:
    Callback on_down_;
    Callback on_up_;
    int held_by_ = no_finger;
};

// Honks, and the birds fly off. It can honk again once the honk has ended.
class HornButton : public Touchable {
    OBJECT_TYPE(HornButton, Touchable, "platformer_btn_horn");

    explicit HornButton(Callback on_honk) : on_honk_(std::move(on_honk)) {}
    void on_create() override;
    void on_press() override;
    void on_global_release() override;
    bool is_squeezed() const override { return pressed_; }

private:
    Callback on_honk_;
    bool pressed_ = false;
    SoundHandle honk_;
    Vec2 rest_scale_;
};

}  // namespace tt

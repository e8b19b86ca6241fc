#pragma once

#include "core/touch/touch.h"
#include "levels/arcade/falling_nuts/runner.h"

namespace tt {

// One of the five pads in a row, which the number runs to when it is tapped.
class Pad : public Touchable {
    OBJECT_TYPE(Pad, Touchable, "nuts_fall_btn");

    Pad(int index, std::function<void(Pad&)> when_tapped);
    void on_create() override;
    void on_press() override { tap(); }

    // A tap here or passed on from the ground around it.
    void tap();

    const int index;   // 1 to 5 from the left
    bool busy = true;  // taps are ignored

private:
    void show_whether_stood_on();

    std::function<void(Pad&)> when_tapped_;
    Timer settle_timer_{this, [this] {
                            touch_enabled = true;
                            show_whether_stood_on();
                        }};
    Timer look_timer_{this, &Pad::show_whether_stood_on};
};

// The ground under everything: a press anywhere goes to the pad nearest in x.
class PadUnderlay : public Touchable {
    OBJECT_TYPE(PadUnderlay, Touchable, "nuts_fall_podklad");

    PadUnderlay();
    std::optional<Rect> box() const override { return fit().rect(); }
    bool is_hit(Vec2 /*point*/) const override { return true; }
    void on_press() override;
};

// A nut or a fruit that falls over one pad, to be caught before it lands.
class FallingNut : public Actor {
    OBJECT_TYPE(FallingNut, Actor, "nuts_fall_nut");

    struct Hooks {
        Callback on_caught;
        Callback on_landed;
    };

    FallingNut(SpriteRef image, double fall_speed, Hooks hooks);
    void on_create() override;
    void on_update() override;

    static constexpr double reach = 50;  // from the number's x, to be caught

private:
    void meet(RunningNumber& number);
    void land();

    SpriteRef image_;
    double fall_speed_;
    Hooks hooks_;
    bool done_ = false;  // caught, or landed
};

}  // namespace tt

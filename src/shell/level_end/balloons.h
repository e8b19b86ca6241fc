#pragma once

#include "core/touch/touch.h"

namespace tt {

constexpr int pops_for_a_nut = 3;

// A balloon that bursts at a touch.
class Balloon : public Touchable {
    OBJECT_TYPE(Balloon, Touchable);

    void on_create() override;
    void on_animation_end() override;

    // Hears of the pop at once, and may answer by setting `drop_nut`.
    std::function<void(Balloon&)> when_popped;
    // Runs as the balloon bursts, even if its animation is cut short: a screen may be waiting for that nut.
    Callback drop_nut;

protected:
    void pop(std::string_view burst);
    bool popped() const { return popped_; }

private:
    bool popped_ = false;
    Timer bang_timer_{this, [this] { play_sound(Sound::pop); }};
    Timer nut_timer_{this, [this] { drop_nut(); }};
};

// Crosses the end-of-level screen from left to right.
class CrossingBalloon : public Balloon {
    OBJECT_TYPE(CrossingBalloon, Balloon, "end_level_baloon");

    void on_create() override;
    void on_update() override;
    void on_press() override;

    bool fading = false;

private:
    double bob_phase_ = 0;
};

// Rises through the ending ceremony.
class RisingBalloon : public Balloon {
    OBJECT_TYPE(RisingBalloon, Balloon, "ending_baloon");

    void on_create() override;
    void on_update() override;
    void on_press() override;

private:
    double sway_ = 0;
    double top_bounds_ = 0;
};

}  // namespace tt

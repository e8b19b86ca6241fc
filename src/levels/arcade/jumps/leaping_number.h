#pragma once

#include "core/actor.h"

namespace tt {

// One of the two numbers. It leapfrogs over the other, turning into the number two higher in the air.
class LeapingNumber : public Actor {
    OBJECT_TYPE(LeapingNumber, Actor, "jumps_number");

    // Half the way of a jump: where the other number stands.
    static constexpr double step = 258;

    explicit LeapingNumber(int shown) : shown_(shown) {}
    void on_create() override;
    void on_update() override;
    void on_animation_end() override;

    int shown() const { return shown_; }
    // Over the other one, two steps to the right. `on_landing` runs as it lands there.
    void leap(Callback on_landing);
    // Its position catches up with where the jump has carried it.
    void stand_where_landed();

private:
    void puff();

    int shown_;
    bool watching_jump_ = false;
    Callback on_landing_;
};

// The smoke that hides the change of number.
class SmokePuff : public Actor {
    OBJECT_TYPE(SmokePuff, Actor, "jumps_cloud");

    void on_create() override;
    void on_animation_end() override { destroy(); }
};

}  // namespace tt

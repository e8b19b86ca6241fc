#pragma once

#include "core/actor.h"

namespace tt {

// One of two numbers that leapfrog. It leaps over the other, turning into the number two higher in the air.
class LeapingNumber : public Actor {
    OBJECT_TYPE(LeapingNumber, Actor, "jumps_number");

    // Half the way of a jump: where the other number stands.
    static constexpr double step = 258;

    // `line_y` is the height at which the pair stands; one that starts lower climbs to it in its first leap.
    LeapingNumber(int shown, SpriteRef figure, double line_y)
        : shown_(shown), figure_(std::move(figure)), line_y_(line_y) {}
    void on_create() override;
    void on_update() override;
    void on_animation_end() override;

    int shown() const { return shown_; }
    // Over the other one, two steps to the right. `on_landing` runs as it lands there.
    void leap(Callback on_landing);
    bool leaping() const { return watching_jump_; }
    // Its position catches up with where the jump has carried it.
    void stand_where_landed();

private:
    void climb_to_line();
    void puff();

    int shown_;
    SpriteRef figure_;
    double line_y_;
    bool watching_jump_ = false;
    Callback on_landing_;
};

// How far the world moves back in this frame of its scroll by one step, with `distance_left` of it to go. It eases
// in and out along a sine, and its whole units add up to exactly one step.
double leapfrog_scroll_shift(double distance_left);

// The smoke that hides the change of number.
class SmokePuff : public Actor {
    OBJECT_TYPE(SmokePuff, Actor, "jumps_cloud");

    void on_create() override;
    void on_animation_end() override { destroy(); }
};

}  // namespace tt

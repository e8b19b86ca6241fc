#pragma once

#include "levels/quest/common/quest_control.h"

namespace tt {

// Points out where the current objective lies: a hand at once when that is on screen, or else, in the rooms where
// the camera may wander, a tour there and back while the child's input waits.
class ObjectiveHint : public Actor {
    OBJECT_TYPE(ObjectiveHint, Actor, "rogalik_objective_help");

    explicit ObjectiveHint(Objective objective) : objective_(std::move(objective)) {}
    void on_draw(Canvas& /*canvas*/) override {}
    void start();

private:
    void arrived();
    void fly_back();
    void back_at_squirrel();

    Objective objective_;
    double normal_closing_ = 5;
    Timer look_timer_{this, &ObjectiveHint::fly_back};
};

}  // namespace tt

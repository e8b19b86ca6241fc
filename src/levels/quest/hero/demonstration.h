#pragma once

#include <optional>

#include "core/hints/hands.h"
#include "levels/quest/common/quest_cast.h"

namespace tt {

// The joystick's demonstration: a holding hand on a drawn stick. The stick's base stays where the thumb came down
// and its knob goes with the hand as far as the real knob goes. It lasts as long as its hand, which the hints' end
// removes like any other.
class JoystickLesson : public JoystickDemonstration {
    OBJECT_TYPE(JoystickLesson, JoystickDemonstration, "rogalik_joy_help");

public:
    void on_create() override;
    void start(Vec2 from, Vec2 to) override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    const Ref<HoldHand>& hand() const { return hand_; }

private:
    // Which way the thumb pushes, and for how many frames it holds.
    struct Push {
        Vec2 way;
        double frames;
    };

    std::optional<Push> push_along_the_way() const;
    double knob_reach() const;

    SpriteRef base_;
    SpriteRef stick_;
    Vec2 from_;
    Ref<HoldHand> hand_;
    bool started_ = false;
};

}  // namespace tt

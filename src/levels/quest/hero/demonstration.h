#pragma once

#include "core/hints/hands.h"
#include "levels/quest/common/quest_cast.h"

namespace tt {

// A hand that puts a thumb on a drawn stick and pushes it aside, on the screen while the view moves.
class StickPushingHand : public PressingHand {
    OBJECT_TYPE(StickPushingHand, PressingHand);

public:
    // From and to are view positions.
    StickPushingHand(Vec2 from, Vec2 to) : start_pos_(from), end_pos_(to) { depth = -100; }
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

private:
    static constexpr double frames_before_move = 12;
    static constexpr double move_frames = seconds(0.5);
    static constexpr double fades_after = 14;
    static constexpr double gone_after = fades_after + 10;

    void on_pressed() override { move_timer_.start(frames_before_move); }

    Vec2 start_pos_;
    Vec2 end_pos_;
    int step_ = 0;
    bool moving_ = false;
    SpriteRef base_;
    SpriteRef stick_;
    Timer move_timer_{this, [this] { moving_ = true; }};
};

// The joystick's demonstration as the controllers know it: it lasts as long as its hand, which the hints' end
// removes like any other.
class JoystickLesson : public JoystickDemonstration {
    OBJECT_TYPE(JoystickLesson, JoystickDemonstration, "rogalik_joy_help");

public:
    void start(Vec2 from, Vec2 to) override;
    void on_update() override;
    const Ref<StickPushingHand>& hand() const { return hand_; }

private:
    Ref<StickPushingHand> hand_;
    bool started_ = false;
};

}  // namespace tt

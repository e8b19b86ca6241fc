#pragma once

#include "core/hints/hands.h"

namespace tt {

// A hand that puts a thumb on a drawn stick and pushes it aside, to show how the squirrel is walked. It stays on the
// screen while the view moves.
class JoystickDemonstration : public PressingHand {
    OBJECT_TYPE(JoystickDemonstration, PressingHand, "rogalik_joy_help");

public:
    static constexpr Vec2 place{100, 412};  // a view position inside the left area
    static constexpr double push = 25;

    // At a view position; `towards` is -1 for a push to the left, 1 for one to the right.
    JoystickDemonstration(Vec2 at, double towards) : start_pos_(at), towards_(towards) { depth = -100; }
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
    double towards_;
    Vec2 end_pos_;
    int step_ = 0;
    bool moving_ = false;
    SpriteRef base_;
    SpriteRef stick_;
    Timer move_timer_{this, [this] { moving_ = true; }};
};

}  // namespace tt

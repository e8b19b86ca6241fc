#include "levels/quest/hero/demonstration.h"

#include "levels/quest/hero/screen.h"

namespace tt {

void StickPushingHand::on_create() {
    Base::on_create();
    base_ = load_sprite("spr_joystick_base", "sd/rm_rogalik_assets/joystick/base.png");
    stick_ = load_sprite("spr_joystick_stick", "sd/rm_rogalik_assets/joystick/x.png");
    start_position = start_pos_;
    position = in_room(*this, start_pos_);
    scale = uniform(screen_zoom(*this).x);
    held_on_screen = true;
}

void StickPushingHand::on_update() {
    Base::on_update();
    if (!moving_) return;
    ++step_;
    const double share = std::min(1., step_ / move_frames);
    start_position = start_pos_ + (end_pos_ - start_pos_) * share;
    position = in_room(*this, start_position);
    if (share < 1) return;
    moving_ = false;
    let_go(fades_after, gone_after);
}

// The stick's base stays where the thumb came down; the knob goes with the hand.
void StickPushingHand::on_draw(Canvas& canvas) {
    const Look stick_look{0, scale, 0, white, alpha};
    canvas.draw(base_, in_room(*this, start_pos_), stick_look);
    canvas.draw(stick_, position, stick_look);
    safe_draw_self(canvas);
}

void JoystickLesson::start(Vec2 from, Vec2 to) {
    hand_ = create<StickPushingHand>({}, depth, from, to);
    started_ = true;
}

void JoystickLesson::on_update() {
    if (started_ && !hand_) destroy();
}

}  // namespace tt

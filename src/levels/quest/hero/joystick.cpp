/*
 * Turns a finger on the glass into a knob offset that the squirrel reads as her direction. An area
 * that is pressed passes its finger to the stick, which moves there and runs its own on_press.
 * From then on the finger is read at the start of each frame and the knob is placed at its end.
 * Finger and centre are both kept in screen coordinates, so a moving camera adds nothing to the
 * offset. After release the knob springs back while timers dim and then fade the stick.
 */
#include "levels/quest/hero/joystick.h"

#include <cmath>

#include "levels/quest/common/quest_control.h"
#include "levels/quest/hero/quest_box.h"
#include "levels/quest/hero/screen.h"

namespace tt {
namespace {

constexpr double area_scale = 2.4;
constexpr double right_area_extra_height = 0.1;
constexpr double height_per_growth = 250;  // view units of extra height for each whole extra scale

}  // namespace

void Joystick::on_create() {
    base_ = load_sprite("spr_joystick_base", "sd/rm_rogalik_assets/joystick/base.png");
    stick_ = load_sprite("spr_joystick_stick", "sd/rm_rogalik_assets/joystick/x.png");
    set_sprite(base_);
    touch_enabled = false;
    alpha = 0;
    held_on_screen = true;
    start_position = position;  // its creator gives a place on the screen
    position = in_room(*this, start_position);
    place_last_frame_ = position;
}

double Joystick::radius() const { return base_ ? base_->width() / 2 * std::abs(scale.x) : 0; }
double Joystick::knob_radius() const { return stick_ ? stick_->width() / 2 * std::abs(scale.x) : 0; }
// The knob's centre stops at a share of the gap between the two rims: with radii of 100 and 40 it
// goes (100 - 40) * 0.7 = 42 units at most.
double Joystick::inner_radius() const { return (radius() - knob_radius()) * reach_share; }

bool Joystick::is_hit(Vec2 point) const {
    return round_mask_ ? length(point - position) <= radius() : Touchable::is_hit(point);
}

void Joystick::take_finger(const Touchable& area) {
    take_finger_from(area);
    position = area.finger_at;
    start_position = on_screen(*this, area.finger_at);
    on_press();
}

void Joystick::on_press() {
    if (held_) return;
    if (holding_finger == no_finger) return;
    touch_enabled = true;
    round_mask_ = true;
    held_ = true;
    fading_ = false;
    alpha = 1;
    dims_to_half_ = false;
    // Centre and finger start at the same point, so a new touch begins with no offset, wherever it
    // lands.
    centre_on_screen_ = finger_on_screen_ = on_screen(*this, finger_at);
    dim_timer_.start(seconds(1));
    // A fade still pending from the last release would otherwise hide the stick under the new
    // finger.
    fade_timer_.cancel();
    if (const auto controller = find<QuestControl>()) controller->stop_hints();
    pressed();
}

void Joystick::on_global_release() {
    if (!held_) return;
    held_ = false;
    // After a touch shorter than a second the dimming is still pending; it is brought forward
    // rather than left to run its full time.
    if (dim_timer_.running()) dim_timer_.start(1);
    fade_timer_.start(seconds(2));
    if (const auto controller = find<QuestControl>()) controller->arm_joystick_hint();
    released();
}

void Joystick::lock() {
    holding_finger = no_finger;
    held_ = false;
    touch_enabled = false;
    // Cleared at once instead of springing back, so that the stick stops steering as soon as it is
    // locked.
    knob_ = {};
    fading_ = true;
}

void Joystick::on_begin_update() {
    if (holding_finger != no_finger) finger_on_screen_ = on_screen(*this, game().input.finger(holding_finger).position);
}

void Joystick::on_end_update() {
    if (held_) {
        follow_finger();
    } else {
        spring_back();
    }
    ignore_small_offsets();
    place_last_frame_ = position;
}

void Joystick::follow_finger() {
    fading_ = false;
    const Vec2 offset = finger_on_screen_ - centre_on_screen_;
    const double reach = inner_radius();
    // A longer pull keeps its direction and loses only its length: with a reach of 42, an offset
    // of (60, 80) becomes (25.2, 33.6).
    knob_ = length(offset) > reach ? offset / length(offset) * reach : offset;
    if (dims_to_half_) alpha = approach(alpha, half_alpha, fade_step);
}

void Joystick::spring_back() {
    // Each frame keeps 0.6 of the offset: 10, 6, 3.6 and so on, until the dead zone makes it 0.
    knob_ = knob_ * (1 - knob_return);
    if (fading_) {
        alpha = approach(alpha, 0, fade_step);
        if (alpha > 0) return;
        fading_ = false;
        round_mask_ = false;
        touch_enabled = false;
        knob_ = {};
    } else if (dims_to_half_ && alpha > half_alpha) {
        alpha = approach(alpha, half_alpha, fade_step);
        if (alpha <= half_alpha) dims_to_half_ = false;
    }
}

// With the view at rest a tremble of the thumb moves nothing; while the view glides, the stick glides with it and
// every offset counts.
void Joystick::ignore_small_offsets() {
    // At scale 1 the zone is 0.3 * 15 = 4.5 units. An offset of 3 is dropped while the view rests,
    // but kept when the stick has moved 2 units on that axis, as the limit is then 2.5.
    const double dead_zone = dead_zone_share * speed_per_scale * std::abs(scale.x);
    const Vec2 moved = absolute(position - place_last_frame_);
    const auto settle = [&](double& offset, double moved_on_axis) {
        if (offset != 0 && std::abs(offset) < clamp(dead_zone - moved_on_axis, 0, dead_zone)) offset = 0;
    };
    settle(knob_.x, moved.x);
    settle(knob_.y, moved.y);
}

void Joystick::on_draw(Canvas& canvas) {
    if (alpha <= 0) return;
    const Look base_look{0, scale, angle, colour, alpha};
    canvas.draw(base_, position, base_look);
    // The knob is measured on the screen and drawn in the room, so its offset is multiplied by the
    // zoom.
    canvas.draw(stick_, position + knob_ * screen_zoom(*this), base_look);
}

void JoystickArea::on_create() {
    held_on_screen = true;
    start_position = position;  // its creator gives a place on the screen
    position = in_room(*this, start_position);
    fit_to(start_position.x > screen_centre.x ? Side::right : Side::left);
}

void JoystickArea::fit_to(Side side) {
    const double extra = side == Side::right ? right_area_extra_height : 0;
    // On a game height of 637 the right area gets 1 + 0.1 + 125 / 250 = 1.6 times the base height,
    // the left one 1.5 times.
    const double height_share = 1 + extra + (fit().game_height - 512) / height_per_growth;
    give_quest_box(*this, {area_scale, area_scale * height_share});
    start_scale_for_camera = scale;
}

void JoystickArea::on_press() {
    if (!taking_touches) {
        holding_finger = no_finger;
        tapped_while_locked();
        return;
    }
    if (held_) return;
    held_ = true;
    const auto joystick = find<Joystick>();
    // A stick that is already held keeps its finger, so a second thumb in the other area doesn't
    // pull it away.
    if (joystick && !joystick->held()) joystick->take_finger(*this);
}

void JoystickArea::on_global_release() {
    if (taking_touches) held_ = false;
}

void JoystickArea::lock() {
    holding_finger = no_finger;
    held_ = false;
    taking_touches = false;
}

void JoystickArea::on_draw(Canvas& canvas) {
    if (game().developer_aids()) draw_outline_box(canvas);
}

}  // namespace tt

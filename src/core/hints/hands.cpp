/*
 * Animates the hands and the arrow that show a child what to do. A hand fades in, and a timer then
 * presses it and calls its own on_pressed, which taps, glides or holds. Each of these ends in
 * let_go, which opens the hand and starts the timers that fade and remove it; a hand that never
 * reached it would stay on screen.
 */
#include "core/hints/hands.h"

#include <numbers>

namespace tt {
namespace {

// At a fade step of 0.1 the hand is fully visible after ten frames, so it is in plain sight before
// it presses.
constexpr double frames_before_press = 14;

constexpr double tap_frames = 12;
constexpr double tap_fades_after = 6;
// Fading takes ten frames after the 6 above, hence 16; a smaller number would cut the fade short.
constexpr double tap_gone_after = 16;

constexpr double frames_before_drag = 10;
constexpr double drag_speed = 12;
constexpr double drag_fades_after = 14;
constexpr double drag_gone_after = 26;

constexpr double hold_fades_after = 6;
constexpr double hold_gone_after = 16;
constexpr double hold_ring_radius = 34;  // round the fingertip, clear of the hand's own outline
constexpr double hold_ring_width = 9;
constexpr Colour hold_ring_colour = Colour::hex(0xfff4c2);  // a warm white that shows on sky and grass

constexpr double arrow_fade_step = 0.1;

}  // namespace

void HintHand::on_create() {
    set_sprite(picture(Picture::hand));
    animation_speed = 0;
    alpha = 0;
}

void PressingHand::on_create() {
    // The base must run first in every override: it sets the picture and starts the press timer.
    Base::on_create();
    press_timer_.start(frames_before_press);
}

void PressingHand::on_update() { alpha = approach(alpha, shown_ ? 1 : 0, fade_step); }

void PressingHand::press() {
    set_frame(pressed_frame);
    on_pressed();
}

void PressingHand::let_go(double fade_after, double gone_after) {
    set_frame(open_frame);
    fade_timer_.start(fade_after);
    end_timer_.start(gone_after);
}

void TapHand::on_create() {
    Base::on_create();
    view_ = game().view;
    // Keeps the hand the same size on screen when the view is wider or narrower than the game's
    // width.
    scale = uniform(view_.width() / fit().game_width);
    turn_timer_.start(1);  // by then its maker has set its scale
}

void TapHand::on_pressed() { lift_timer_.start(tap_frames); }

void TapHand::lift() { let_go(tap_fades_after, tap_gone_after); }

void TapHand::turn_into_view() {
    const auto bounds = box();
    // Without a box there is nothing to measure, and the hand stays as it is.
    if (!bounds) return;
    const bool too_low = bounds->bottom > view_.bottom;
    const bool too_far_right = bounds->right > view_.right;
    // Mirroring flips the hand to the left of its point. If it is also too low, it turns by 270
    // instead of 90, since the mirrored picture has to turn the other way.
    if (too_far_right) scale.x = -scale.x;
    if (too_low) angle = too_far_right ? 270 : 90;
}

void DragHand::on_create() {
    Base::on_create();
    position = points_.front();
}

void DragHand::on_pressed() { set_off_timer_.start(frames_before_drag); }

void DragHand::set_off() { start_path(Path::smooth({points_.begin(), points_.end()}), drag_speed); }

void DragHand::on_path_end() { let_go(drag_fades_after, drag_gone_after); }

HoldHand::HoldHand(std::vector<Vec2> points, double held_for) : points_(std::move(points)), held_for_(held_for) {
    depth = -10000;
}

void HoldHand::on_create() {
    Base::on_create();
    position = points_.front();
}

void HoldHand::on_pressed() {
    // A single point leaves no path to glide along, so the hold begins at once. Otherwise it
    // begins in on_path_end, at the last point.
    if (points_.size() == 1) return hold();
    set_off_timer_.start(frames_before_drag);
}

void HoldHand::set_off() { start_path(Path::smooth({points_.begin(), points_.end()}), drag_speed); }

void HoldHand::hold() { hold_timer_.start(held_for_); }

void HoldHand::lift() { let_go(hold_fades_after, hold_gone_after); }

// The ring is full when the hold begins and empty when the finger may let go.
void HoldHand::on_draw(Canvas& canvas) {
    if (hold_timer_.running()) {
        // The share of the hold still to come: 15 frames left of 60 give 0.25, a quarter ring. The
        // ring is centred on the radius, from 29.5 to 38.5.
        const double left = hold_timer_.frames_left() / held_for_;
        const double inner = hold_ring_radius - hold_ring_width / 2;
        canvas.fill_ring({position, inner, inner + hold_ring_width, -std::numbers::pi / 2, left},
                         {hold_ring_colour, alpha});
    }
    safe_draw_self(canvas);
}

PointingArrow::PointingArrow(double life_time) {
    depth = -100;
    alpha = 0;
    // Started before the first update, which would otherwise find alpha at 0 with no timer running
    // and destroy the arrow at once.
    life_timer_.start(life_time);
}

void PointingArrow::on_create() {
    const SpriteRef arrow = load_sprite("spr_arrow_right", "sd/rm_hub_assets/strelka.png");
    // Puts the origin at the middle of the right edge, the arrow's tip. The placeholder is left
    // alone, as it isn't this arrow's own picture.
    if (arrow != state<Sprites>().placeholder_sprite()) arrow->set_origin({arrow->width(), arrow->height() / 2});
    set_sprite(arrow);
}

void PointingArrow::on_update() {
    alpha = approach(alpha, life_timer_.running() ? 1 : 0, arrow_fade_step);
    if (alpha == 0) destroy();
}

}  // namespace tt

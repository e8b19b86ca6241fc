/*
 * Draws how far the ride has come and turns touches into callbacks. The progress bar works out its
 * state anew at each draw, while the finger area and the horn remember a press until its release,
 * so that a second press in between starts nothing.
 */
#include "levels/ride/ride/controls.h"

#include "levels/ride/common/road_objects.h"

namespace tt {
namespace {

constexpr double bar_width = 400;
constexpr Colour covered_green{0, 128, 0};
constexpr double pressed_horn = 0.8;

}  // namespace

void RideProgress::on_create() {
    held_on_screen = true;
    set_sprite(slot(road_slot("scale")));
}

void RideProgress::on_draw(Canvas& canvas) {
    const SpriteRef& bar = sprite();
    if (!bar) return;
    const Rect drawn = bar->opaque_bounds();  // from the origin, the middle of the bar's left edge
    // A picture 500 wide is squeezed to 0.8 and so spans 400; one narrower than 400 is not
    // stretched, and an empty one keeps 1, which avoids dividing by zero.
    const double squeeze = drawn.width() > 0 ? clamp(bar_width / drawn.width(), 0.1, 1) : 1;
    const double from = rider_ ? rider_->position.x : start_x_;
    const double share = finish_x_ > start_x_ ? clamp((from - start_x_) / (finish_x_ - start_x_), 0, 1) : 0;
    const double head_x = bar_width * share;
    canvas.draw(bar, position, {.scale = {squeeze, 1}});
    const Rect ridden = Rect::at(bar->origin() + drawn.top_left(), {head_x * (2 - squeeze), drawn.height()});
    canvas.draw_part(bar, ridden, position + drawn.top_left() * Vec2{squeeze, 1},
                     {.scale = {squeeze, 1}, .colour = covered_green});
    canvas.draw(slot(road_slot("scale_head")), position + Vec2{head_x, 0}, {.scale = uniform(squeeze)});
}

void RideFinger::on_press() {
    if (held()) {
        holding_finger = held_by_;  // a second finger does not take over
        return;
    }
    held_by_ = holding_finger;
    on_down_();
}

void RideFinger::on_global_release() {
    if (!held()) return;
    // Cleared before the callback runs, so held() is already false inside it.
    held_by_ = no_finger;
    on_up_();
}

void HornButton::on_create() {
    held_on_screen = true;
    set_sprite(slot(road_slot("klakson")));
    rest_scale_ = scale;
}

void HornButton::on_press() {
    // The first test also protects rest_scale_: a second press would otherwise take the shrunken
    // scale for the resting one.
    if (pressed_ || audio().is_playing(honk_)) return;
    pressed_ = true;
    set_sprite(slot(road_slot("klakson_press")));
    honk_ = play_sound(Streamed::horn);
    rest_scale_ = scale;
    scale = rest_scale_ * pressed_horn;
    on_honk_();
}

void HornButton::on_global_release() {
    if (!pressed_) return;
    pressed_ = false;
    set_sprite(slot(road_slot("klakson")));
    scale = rest_scale_;
}

}  // namespace tt

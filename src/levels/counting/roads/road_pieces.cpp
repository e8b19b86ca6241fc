/*
 * Draws and moves the pieces of the road levels: roads to tap, the squirrel who walks them, and
 * touch zones that blink as a hint. A road is laid out from its end near the squirrel, and its
 * pressed picture gives the length of her walk. She greets, fades, turns sideways and then walks;
 * the end of her path stops the sound of her steps and calls when_arrived. What follows a tap or
 * an arrival is left to the callbacks.
 */
#include "levels/counting/roads/road_pieces.h"

#include "progress/shop.h"

namespace tt {
namespace {

constexpr double squirrel_scale = 0.5;
constexpr double fade_out_step = 0.05;
constexpr double fade_in_step = 0.02;

// Her walk is drawn for 5 units a frame at its own pace; she covers 10.
constexpr double walking_speed = 10;
constexpr double walking_pace = 25 / walking_speed;

// The frames of her walk on which a foot comes down, and where the road shows the prints.
constexpr double first_footfall = 25;
constexpr double second_footfall = 48;
constexpr double prints_from_x = 270;
constexpr double prints_to_x = 760;
constexpr double print_offset = 5;
constexpr double print_scale = 0.5;
constexpr double print_alpha = 0.4;

constexpr double route_road_scale = 0.5;

}  // namespace

void RoadButton::on_global_release() {
    if (!kept_pressed_) show_pressed(false);
}

// The plain and the pressed picture share their middle, so the pressed one grows about it.
void RoadButton::lay(Vec2 anchor, bool long_one, int away) {
    anchor_ = anchor;
    away_ = away;
    is_long = long_one;
    kept_pressed_ = false;
    scale = {is_long ? long_scale : short_scale, height_scale};
    // The plain picture must be back before the width is read. If it is 800 wide, the long scale
    // of 0.7 makes 560, so from an anchor at 247 going right the middle lies at 527.
    show_pressed(false);
    const double width = sprite() ? sprite()->size().x * scale.x : 0;
    position = anchor + Vec2{away * width / 2, 0};
}

void RoadButton::show_pressed(bool pressed) {
    // A road merely held still has touch on and is not kept. The level switches touch off before
    // it presses the right road, and then the release leaves it pressed.
    kept_pressed_ = pressed && is_asked_for && !touch_enabled;
    set_sprite(slot(pressed ? "spr_road_pressed" : "spr_road"));
}

double RoadButton::walk_length() const {
    const SpriteRef pressed = slot("spr_road_pressed");
    return pressed ? pressed->size().x * scale.x : 0;
}

void RoadWalker::on_create() {
    scale = uniform(squirrel_scale);
    if (!greets_) return show_side();
    set_sprite(slot("anim_squirrel_anfas"));
    dress_squirrel(*this);
    play("hi");
}

void RoadWalker::on_update() {
    if (fading_out_) {
        // She is gone after about 20 frames and back after about 50. The clamp brings alpha to
        // exactly 0, which the test needs, and she turns there, out of sight.
        alpha = std::max(0.0, alpha - fade_out_step);
        if (alpha == 0) {
            fading_out_ = false;
            show_side();
            fading_in_ = true;
        }
    } else if (fading_in_) {
        alpha = std::min(1.0, alpha + fade_in_step);
        fading_in_ = alpha < 1;
    }
    if (on_path()) leave_footprint();
}

void RoadWalker::on_draw(Canvas& canvas) {
    for (const Footprint& print : footprints_) {
        canvas.draw(print.sprite, print.at, {.scale = {print.x_scale, print_scale}, .alpha = print_alpha});
    }
    safe_draw_self(canvas);
}

// She greets from the front, then fades away and comes back turned to her side.
void RoadWalker::on_animation_end() {
    if (on_side_ || fading_out_ || fading_in_ || animation() != "hi") return;
    play("idle");
    animation_speed = 0;
    fading_out_ = true;
}

void RoadWalker::on_path_end() {
    audio().stop(steps_);
    animation_speed = 1;
    when_arrived();
}

void RoadWalker::on_destroy() { audio().stop(steps_); }

// While she still greets, the idle is only remembered; show_side plays it after the turn.
void RoadWalker::stand(const std::string& idle) {
    idle_ = idle;
    if (on_side_) play(idle_);
}

void RoadWalker::walk(const std::vector<Vec2>& points, bool rightwards) {
    if (!on_side_) show_side();
    // A walk may begin before the greeting is over, so the fades are broken off and she is made
    // fully visible.
    fading_out_ = fading_in_ = false;
    alpha = 1;
    rightwards_ = rightwards;
    play(rightwards ? "walk_right" : "walk_left");
    animation_speed = walking_pace;
    follow_smooth_path(walking_speed, points);
    steps_ = play_sound(Sound::squirrel_walks, {.loop = true, .pitch = walking_pace - 1});
}

void RoadWalker::show_side() {
    on_side_ = true;
    set_sprite(slot("spr_squirrel"));
    dress_squirrel(*this);
    animation_speed = 1;
    play(idle_);
}

void RoadWalker::leave_footprint() {
    if (position.x <= prints_from_x || position.x >= prints_to_x) return;
    const bool first = crossed_frame(first_footfall);
    if (!first && !crossed_frame(second_footfall)) return;
    // Walking left, the two pictures change feet and are mirrored by the negative scale.
    const SpriteRef print = slot(first == rightwards_ ? "spr_footprint_2" : "spr_footprint_1");
    const double across = first ? print_offset : -print_offset;
    footprints_.push_back({print, position + Vec2{0, across}, rightwards_ ? print_scale : -print_scale});
}

void RouteRoad::on_create() {
    set_sprite(picture_);
    scale = uniform(route_road_scale);
    precise_hit = !touch_area_;
    touch_enabled = false;
}

void RouteRoad::on_draw(Canvas& canvas) {
    if (blinking) canvas.draw(sprite(), position, {.scale = scale, .alpha = blink_alpha()});
}

bool RouteRoad::is_hit(Vec2 point) const {
    if (!touch_area_ || !sprite()) return Touchable::is_hit(point);
    const Vec2 from_origin = point - position;
    // Turns the point into a pixel of the picture: at scale 0.5, a point 50 right of the position
    // lies 100 pixels right of the origin.
    return touch_area_->contains(Vec2{from_origin.x / scale.x, from_origin.y / scale.y} + sprite()->origin());
}

// One blink every 1.44 seconds: a quarter of a degree a millisecond.
double RouteRoad::blink_alpha() const {
    return 0.5 + 0.5 * std::cos(radians(0.25 * blink_frames_ * 1000 / frames_per_second));
}

}  // namespace tt

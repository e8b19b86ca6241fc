/*
 * Moves the view towards a target centre and width, a share of the way each frame, and keeps
 * marked widgets still on the screen. An update settles the size first, then the target and the
 * centre, since the reachable centres depend on the size. Only then does it write the view, place
 * the widgets by it and look for the arrival.
 */
#include "core/view/camera.h"

#include <algorithm>

#include "core/text/text.h"

namespace tt {
namespace {

constexpr double readout_line = 20;
constexpr double min_width = 200;
constexpr double min_height = 100;
constexpr double arrival_distance = 5;
constexpr double key_step = 10;
constexpr double wheel_step = 40;

void hold(Actor& widget, const Rect& view) {
    const Rect fitted = widget.fit().rect();
    // With a view half the fitted size, zoom is 0.5: a widget 100 units from the fitted left edge
    // goes 50 units from the view's edge at half its scale, and so looks unchanged.
    const Vec2 zoom = view.size() / fitted.size();
    if (!widget.on_path()) widget.position = view.top_left() + (widget.start_position - fitted.top_left()) * zoom;
    // Setting the scale of a button in mid-squeeze would keep the squeeze from ever ending.
    if (widget.is_squeezed()) return;
    // Recorded once, at the first hold. Working from the current scale instead would multiply the
    // zoom in again at every frame.
    if (!widget.start_scale_for_camera) widget.start_scale_for_camera = widget.scale;
    widget.scale = *widget.start_scale_for_camera * zoom;
}

}  // namespace

void hold_widgets_on_screen(Game& game) {
    game.each<Actor>([&](Actor& widget) {
        if (widget.held_on_screen) hold(widget, game.view);
    });
}

void Camera::on_create() {
    logging(game(), LogLevel::debug, "camera control created");
    // Must be read before the first update overwrites the view; `on_destroy` puts it back.
    view_before_ = game().view;
    logging(game(), LogLevel::info, "creating a new cam");
    target = position;
    target_width = current_width = max_width = game().rooms.size().x;
    current_height = fit().game_height;
    aspect_ratio = fit().game_width / fit().game_height;
    borders = {0, fit().view_y, max_width, fit().view_y2};
    logging(game(), LogLevel::debug, "cam created");
}

void Camera::on_update() {
    if (game().developer_aids()) take_developer_keys();
    // With a share of 5, a width of 800 bound for 400 goes to 720, then 656. The steps keep
    // shrinking, which is why the arrival has a tolerance.
    current_width = clamp(current_width + (target_width - current_width) / closing_share, min_width, max_width);
    current_height = clamp(current_width / aspect_ratio, min_height, max_width / aspect_ratio);
    follow();
    position = reachable(position + (target - position) / closing_share, current_width);
    game().view = Rect::around(position, current_size());
    hold_widgets_on_screen(game());
    if (on_arrival && has_arrived()) {
        logging(game(), LogLevel::debug, "camera_control perform event : arrival");
        on_arrival();
        on_arrival = {};
    }
}

void Camera::on_draw(Canvas& canvas) {
    if (!game().developer_aids()) return;
    const Lettering lettering{.size = readout_line * 0.8, .anchor = {1, 0}};
    Vec2 at{game().view.right, game().view.top};
    for (const auto& [name, value] :
         {std::pair{"x : ", position.x}, {"y : ", position.y}, {"width : ", current_width}}) {
        draw_text(game(), canvas, at, name + to_text(value), lettering);
        at.y += readout_line;
    }
}

Vec2 Camera::reachable(Vec2 centre, double width) const {
    // Insets the borders by half the view. A view 400 wide with an aspect ratio of 2 keeps its
    // centre 200 from the sides and 100 from top and bottom.
    return clamp(centre, borders.inset(Vec2{width, width / aspect_ratio} / 2));
}

void Camera::take_developer_keys() {
    const Input& input = game().input;
    if (input.key_held("ctrl") && input.wheel() != 0) {
        target_width = clamp(target_width - wheel_step * input.wheel(), min_width, max_width);
    }
    const auto held = [&](auto arrow, auto letter) { return input.key_held(arrow) || input.key_held(letter) ? 1. : 0; };
    const Vec2 push{held("right", "d") - held("left", "a"), held("down", "s") - held("up", "w")};
    // Opposite keys cancel out. While an instance is followed, `follow` replaces this target later
    // in the same update.
    if (push != Vec2{}) target = reachable(target + push * key_step, current_width);
}

void Camera::follow() {
    if (followed_) target = reachable(followed_->position + target_offset, current_width);
}

void Camera::glide_to(Vec2 centre, Callback arrived) {
    stop_following();
    // Judged by the width at the end of the zoom, so set `target_width` before the call. Until
    // then each step is held to the borders at the current width.
    target = reachable(centre, target_width);
    on_arrival = std::move(arrived);
}

bool Camera::has_arrived() const {
    const Vec2 left = absolute(target - position);
    // The largest of the three gaps counts, so a zoom still under way delays the arrival even when
    // the centre is there.
    return std::max({left.x, left.y, std::abs(target_width - current_width)}) < arrival_distance;
}

Ref<Camera> start_camera(Game& game, Vec2 centre, const CameraSetup& setup) {
    const auto camera = game.create<Camera>(centre, corner_widget_depth);
    camera->target_width = camera->current_width = setup.width.value_or(camera->max_width);
    // A width beyond the room's raises the limit, or the clamp in `on_update` would cut it back.
    camera->max_width = std::max(camera->max_width, camera->current_width);
    camera->borders = setup.borders.value_or(camera->borders);
    return camera;
}

}  // namespace tt

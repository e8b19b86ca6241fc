#include "core/actor.h"

#include "core/hints/hands.h"
#include "core/hints/swipe.h"
#include "platform/platform.h"

namespace tt {

Platform& Actor::platform() const { return state<Platform>(); }

MessageQueue& Actor::messages() const { return platform().messages; }

void Actor::Vibro_time(double milliseconds) const {
    platform().device.vibration().pulse(static_cast<int>(milliseconds));
}

void Actor::Vibro_pattern(std::string_view pattern, int repeat) const {
    platform().device.vibration().pattern(pattern, repeat);
}

void Actor::Vibro_stop() const { platform().device.vibration().stop(); }

void Actor::random_image_index(bool random_speed) {
    set_frame(random().between(1, frame_count()) % frame_count());
    if (random_speed) animation_speed = random().pick({0.7, 0.8, 0.9, 1.0});
}

void Actor::smooth_change_animation(std::string_view name) {
    const double old_frame = frame();
    const double old_count = frame_count();
    play(name);
    set_frame(old_frame * std::ceil(frame_count() / old_count));
}

void Actor::path_setup_and_start(double speed, const std::vector<Vec2>& points) {
    std::vector<PathPoint> way{position};
    way.insert(way.end(), points.begin(), points.end());
    start_path(Path::smooth(way), speed);
}

void Actor::stop_hand() {
    idle_hint_timer.cancel();
    destroy_all<HintHand>();
}

Ref<hand_click> Actor::show_click_hand(Vec2 at) { return create<hand_click>(at); }

Ref<hand_drag> Actor::show_drag_hand(std::vector<Vec2> points) {
    return points.empty() ? Ref<hand_drag>{} : create<hand_drag>({}, {}, std::move(points));
}

Ref<hand_path> Actor::show_path_hand(std::vector<Vec2> points) {
    return points.empty() ? Ref<hand_path>{} : create<hand_path>({}, {}, std::move(points));
}

void Actor::show_swipe_hand(Vec2 from, Vec2 to) { create<hand_swipe>(from, {}, to); }

void Actor::show_arrow(Vec2 tip, double direction, double life_time) {
    create<show_arrow_actor>(tip, {}, life_time)->angle = direction;
}

void Actor::draw_bbox(Canvas& canvas, Colour outline) const {
    if (!game().developer) return;
    if (const auto bounds = box()) canvas.outline_rect(*bounds, {outline});
}

}  // namespace tt

/*
 * Carries out the parts of Actor that need the platform, animations, paths or hint hands. The hint
 * methods work together through a tally kept in the game's state: whatever shows a hint raises it,
 * and give_hint compares it before and after on_idle to learn whether the child was shown
 * something.
 */
#include "core/actor.h"

#include "core/hints/hands.h"
#include "core/hints/swipe.h"
#include "platform/platform.h"

namespace tt {

Platform& Actor::platform() const { return state<Platform>(); }

MessageQueue& Actor::messages() const { return platform().messages; }

void Actor::vibrate(double milliseconds) const { platform().device.vibration().pulse(static_cast<int>(milliseconds)); }

void Actor::vibrate_in_pattern(std::string_view pattern, int repeat) const {
    platform().device.vibration().pattern(pattern, repeat);
}

void Actor::stop_vibration() const { platform().device.vibration().stop(); }

void Actor::start_at_random_frame(bool random_speed) {
    // The remainder turns a draw equal to the frame count into frame 0: of 4 frames, a draw of 3
    // stays 3 and a draw of 4 becomes 0.
    set_frame(random().between(1, frame_count()) % frame_count());
    if (random_speed) animation_speed = random().pick({0.7, 0.8, 0.9, 1.0});
}

void Actor::change_animation_smoothly(std::string_view name) {
    // Both values must be read before play() changes the animation.
    const double old_frame = frame();
    const double old_count = frame_count();
    play(name);
    // Going from 10 frames to 30 at frame 4 continues at 4 * 3 = 12, the same point of the
    // movement.
    set_frame(old_frame * std::ceil(frame_count() / old_count));
}

void Actor::follow_smooth_path(double speed, const std::vector<Vec2>& points) {
    std::vector<PathPoint> way{position};
    way.insert(way.end(), points.begin(), points.end());
    start_path(Path::smooth(way), speed);
}

namespace {

// Of the whole game, as a hint may be shown by another actor than the one whose timer fired.
struct HintTally {
    long shown = 0;
};

}  // namespace

void Actor::give_hint() {
    const long before = state<HintTally>().shown;
    on_idle();
    // A timer that on_idle has started itself is left alone, so its delay is not cut short by the
    // retry.
    if (state<HintTally>().shown == before && !idle_hint_timer.running()) idle_hint_timer.start(hint_retry);
}

void Actor::count_hint() const { ++state<HintTally>().shown; }

void Actor::stop_hints() {
    idle_hint_timer.cancel();
    destroy_all<HintHand>();
}

Ref<TapHand> Actor::show_tap_hand(Vec2 at) {
    count_hint();
    return create<TapHand>(at);
}

Ref<DragHand> Actor::show_drag_hand(std::vector<Vec2> points) {
    // With no points nothing is counted, so give_hint takes it as no hint shown and can try again.
    if (points.empty()) return {};
    count_hint();
    return create<DragHand>({}, {}, std::move(points));
}

Ref<HoldHand> Actor::show_hold_hand(std::vector<Vec2> points, double held_for) {
    if (points.empty()) return {};
    count_hint();
    return create<HoldHand>({}, {}, std::move(points), held_for);
}

Ref<PathHand> Actor::show_path_hand(std::vector<Vec2> points) {
    if (points.empty()) return {};
    count_hint();
    return create<PathHand>({}, {}, std::move(points));
}

void Actor::show_swipe_hand(Vec2 from, Vec2 to) {
    count_hint();
    create<SwipeHand>(from, {}, to);
}

void Actor::show_arrow(Vec2 tip, double direction, double life_time) {
    count_hint();
    create<PointingArrow>(tip, {}, life_time)->angle = direction;
}

void Actor::draw_outline_box(Canvas& canvas, Colour outline) const {
    if (!game().developer_aids()) return;
    if (const auto bounds = box()) canvas.outline_rect(*bounds, {outline});
}

}  // namespace tt

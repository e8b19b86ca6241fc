#include "levels/numbers/labyrinth/vehicle.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/hints/hands.h"

namespace tt {
namespace {

constexpr double vehicle_depth = -100;
constexpr double first_hint = seconds(7.5);
constexpr double hint_interval = seconds(6);
constexpr double hurried_move = 3.5;  // units a frame away from the segment's start, on a branch
constexpr double end_reach = 100;     // of the segment's end, for the vehicle to go on
constexpr double glide_percent = 12;
constexpr double glide_speed = 255;  // at 12 %, 30.6 units a frame
constexpr double buzz_milliseconds = 18;
constexpr double near_end = 18;
constexpr double hint_lead_in = 20;
constexpr double fade_step = 0.05;
constexpr double pulse_step = 0.05;
constexpr double pulse_peak = 1.2;
constexpr double facing_threshold = 0.3;

// The stamps near two tight corners are drawn a little off the route, so that the walls stay whole.
TracePoint offset_stamp(const TracePoint& stamp, int point) {
    switch (point) {
        case 26: return {stamp.position + Vec2{0, 3}, stamp.radius + 6};
        case 27: return {stamp.position, stamp.radius + 6};
        case 28: return {stamp.position, stamp.radius + 3};
        case 41: return {stamp.position + Vec2{-4, 0}, stamp.radius};
        case 42:
        case 43:
        case 44: return {stamp.position + Vec2{-5, 0}, stamp.radius};
        default: return stamp;
    }
}

}  // namespace

void LabyrinthVehicle::on_create() {
    set_sprite(manner_.look);
    if (manner_.animated) play("action");
    alpha = 0;
    depth = vehicle_depth;
    fade_timer_.start(1);
    hint_timer_.start(first_hint);
    load_part();
}

void LabyrinthVehicle::load_part() {
    log_debug(game(), fmt::format("LOAD POINTS:{}", part_ + 1));
    follower_.emplace(trace_.at(part_), TraceFollower::Way::forward, TraceFollower::Notes{},
                      FollowRules{.grants_corners_and_end = false, .steps_on = false});
    position = point(0);
    active_ = true;
    next_point();
}

void LabyrinthVehicle::next_point() {
    if (arrived_) return;
    const int at = current_point();
    log_debug(game(), fmt::format("NEXT POINT:{}/{}", at, plan_.last_main_point));
    if (plan_.ends_part(at)) {
        start_part_end_brush();
        active_ = false;
        if (++part_ < trace_.size()) return load_part();
        arrived_ = true;
        return on_route_done_();
    }
    start_brushes(at);
    follower_->go_to(static_cast<std::size_t>(plan_.next_after(at, point(at), finger_at)));
}

void LabyrinthVehicle::on_update() {
    if (!is_held() || arrived_) return;
    turn_back_if_hurried();
    if (active_) follow_finger();
    finger_before_ = finger_at;
}

void LabyrinthVehicle::turn_back_if_hurried() {
    if (current_point() < plan_.last_main_point) return;
    const Vec2 start = follower_->segment().from.position;
    if (!greater(distance(finger_at, start), distance(finger_before_, start) + hurried_move)) return;
    const auto back = plan_.turned_back(current_point());
    if (!back) return;
    stop_path();
    follower_->go_to(static_cast<std::size_t>(*back));
    next_point();
    if (!arrived_) follower_->start_segment_at(position);
}

void LabyrinthVehicle::follow_finger() {
    if (at_least(distance(follower_->place(), finger_at), lead_reach)) return;
    for (const TraceStep& step : follower_->follow(finger_at)) mark(step);
    if (follower_->segment_covered() && less(distance(position, follower_->segment().to.position), end_reach)) {
        follower_->go_to(follower_->segment_start() + 1);
        next_point();
    }
}

void LabyrinthVehicle::mark(const TraceStep& step) {
    if (++advances_ % 2 == 1) vibrate(buzz_milliseconds);
    glide_to(step.stretch.to.position);
    face(step.stretch.direction());
    const int at = current_point();
    const TraceSegment drawn{offset_stamp(step.stretch.from, at), offset_stamp(step.stretch.to, at)};
    if (shadow_) shadow_->mask().roll(drawn);
}

void LabyrinthVehicle::glide_to(Vec2 place) {
    start_path(Path::straight({{position, glide_percent}, {place, glide_percent}}), glide_speed);
}

void LabyrinthVehicle::start_part_end_brush() {
    const Vec2 end = point(plan_.last_main_point);
    const double heading = direction_to(position, end);
    const RevealWalk::Stroke stroke{part_end_brush_radius, part_end_brush_growth, heading};
    const double speed = part_end_brush_speed;
    create<RevealWalk>(position, depth, shadow_, stroke, Path::straight({{position, 100}, {end, 100}}), speed);
}

void LabyrinthVehicle::start_brushes(int at) {
    for (const RevealBrush& brush : plan_.brushes) {
        if (std::ranges::find(brush.triggers, at) == brush.triggers.end()) continue;
        std::vector<PathPoint> way{{point(brush.at), 100 * brush.first_speed / brush.speed}};
        for (const int through : brush.through) way.emplace_back(point(through), 100);
        std::optional<double> heading;
        if (brush.half_discs) heading = direction_to(point(brush.through.end()[-2]), point(brush.through.back()));
        const RevealWalk::Stroke stroke{brush.radius, brush.growth, heading};
        create<RevealWalk>(point(brush.at), depth, shadow_, stroke, Path::straight(std::move(way)), brush.speed);
    }
}

void LabyrinthVehicle::on_press() {
    if (is_held()) {  // a second finger does not take it from the first
        holding_finger = finger_;
        finger_at = finger_was_at;
        return;
    }
    if (arrived_) return;
    destroy_all<DragHand>();
    play_sound(Sound::grab);
    log_debug(game(), "DOWN12");
    finger_ = holding_finger;
}

// The glide runs on to where the finger led it, so that a covered segment can always be finished.
void LabyrinthVehicle::on_global_release() {
    if (!is_held()) return;
    finger_ = no_finger;
}

void LabyrinthVehicle::give_hint() {
    hint_timer_.start(hint_interval);
    if (is_held() || arrived_) return;
    play_voice(manner_.hint_voice);
    show_drag_hand(hint_way());
}

// On a branch the hand leads back to the main route: on the outward run a hurried hand turns the vehicle back, and on
// the way back a hand to that point leads on only if the point lies past the segment's end. Each way back ends
// beside its main-route point, so near there the hand follows the route instead.
std::vector<Vec2> LabyrinthVehicle::hint_way() const {
    const int at = current_point();
    const TraceSegment segment = follower_->segment();
    if (const auto aim = plan_.hint_aim(at)) {
        if (plan_.turned_back(at) || equal(segment.share_nearest(point(*aim)), 1)) return {position, point(*aim)};
    }
    const Vec2 end = segment.to.position;
    if (at_least(distance(position, end), near_end)) return {position, end};
    if (at == plan_.last_main_point - 1) return {position - Vec2{hint_lead_in, 0}, end};
    const int last = static_cast<int>(follower_->points().size()) - 1;
    return {position, point(std::min(plan_.route_after(at + 1) + 1, last))};
}

void LabyrinthVehicle::pulse() {
    if (pulses_ <= 0) {
        grow_timer_.start(1);
    } else if (pulses_ == 1) {
        pulses_ = 2;
    }
}

void LabyrinthVehicle::face(double heading) {
    if (!manner_.faces_its_heading) return;
    const double across = std::cos(radians(heading));
    if (std::abs(across) < facing_threshold) return;  // up or down keeps the way it faced
    facing_ = across < 0 ? -1 : 1;
    apply_scale();
}

void LabyrinthVehicle::grow() {
    if (greater(size_, pulse_peak)) return shrink_timer_.start(1);
    if (equal(size_, 1)) ++pulses_;
    size_ += pulse_step;
    apply_scale();
    grow_timer_.start(1);
}

void LabyrinthVehicle::shrink() {
    if (greater(size_, 1)) {
        size_ -= pulse_step;
        apply_scale();
        return shrink_timer_.start(1);
    }
    size_ = 1;
    apply_scale();
    if (--pulses_ > 0) {
        --pulses_;
        grow_timer_.start(1);
    }
}

void LabyrinthVehicle::fade_in() {
    alpha = std::min(1.0, alpha + fade_step);
    if (alpha < 1) fade_timer_.start(1);
}

}  // namespace tt

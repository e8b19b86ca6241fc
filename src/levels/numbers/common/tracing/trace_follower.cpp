/*
 * Projects the finger onto the current segment of a part and keeps the furthest share reached, so
 * the place moves from point to point and not back along a segment. follow() gathers the stretches
 * just covered in steps_ and hands them out, while along_, place_ and direction_ carry over to the
 * next frame. begin_segment() sets which segment is current, after one is covered, granted or
 * chosen by go_to(). The part is finished once that index is the last point.
 */
#include "levels/numbers/common/tracing/trace_follower.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace tt {
namespace {

using enum TraceStep::Kind;

constexpr double corner_cut_share = 0.4;  // the share of its segment that comes before a corner may be cut
constexpr double last_segment_share = 0.76;
constexpr double sharp_turn = 80;
constexpr double aim_tolerance = 30;

}  // namespace

TraceFollower::TraceFollower(TracePart points, Way way, Notes notes, FollowRules rules)
    : points_(std::move(points)), way_(way), notes_(std::move(notes)), rules_(rules), place_(points_.front().position) {
    begin_segment(0);
}

std::vector<TraceStep> TraceFollower::follow(Vec2 finger) {
    if (finished()) return {};
    way_ == Way::either ? follow_either_way(finger) : follow_forward(finger);
    return std::exchange(steps_, {});
}

std::vector<Vec2> TraceFollower::way_ahead() const {
    std::vector<Vec2> way{finished() ? place_ : segment().at(along_).position};
    for (std::size_t index = segment_start_ + 1; index < points_.size(); ++index)
        way.push_back(points_[index].position);
    return way;
}

void TraceFollower::start_segment_at(Vec2 place) {
    // Nothing here resets along_, so this belongs after go_to(), which sets it to 0 but would also
    // drop a moved start.
    moved_start_ = TracePoint{place, points_[segment_start_].radius};
    place_ = place;
}

TraceSegment TraceFollower::segment() const {
    return {moved_start_.value_or(points_[segment_start_]), points_[segment_start_ + 1]};
}

void TraceFollower::follow_forward(Vec2 finger) {
    if (at_least(distance(place_, finger), lead_reach)) return;
    if (!rules_.grants_corners_and_end) return advance(segment(), along_, finger, led);
    // This looks at progress from earlier frames, so the end is granted on a later call than the
    // one that passed 0.76.
    if (is_nearly_done()) {
        note("end autocomplete");
        return grant_segment();
    }
    if (is_cutting_corner(finger)) {
        note(fmt::format("ND AD : {:.2f}", aim_error(finger)));
        grant_segment();
        return advance(segment(), along_, finger, granted);
    }
    advance(segment(), along_, finger, led);
    if (rules_.steps_on && equal(along_, 1)) begin_segment(segment_start_ + 1);
}

void TraceFollower::follow_either_way(Vec2 finger) {
    advance(segment(), along_, finger, tried);
    if (equal(along_, 1)) {
        way_ = Way::forward;
        return begin_segment(1);
    }
    // With points A, B, C, D the finger may pull towards B or, here, towards D. Reaching D turns
    // the list into D, C, B, A and starts from D, since the stretch from A to D is already
    // covered.
    advance({points_.front(), points_.back()}, back_progress_, finger, tried);
    if (equal(back_progress_, 1)) {
        way_ = Way::forward;
        std::ranges::reverse(points_);
        begin_segment(0);
    }
}

bool TraceFollower::is_nearly_done() const {
    return segment_start_ + 2 == points_.size() && greater(along_, last_segment_share);
}

bool TraceFollower::is_cutting_corner(Vec2 finger) const {
    // The last segment is ruled out first, as coming_direction() reads a second point ahead. Going
    // at 0 with the next segment at 90, a finger at 70 cuts the corner: the turn exceeds 80 and
    // the aim is off by 20, under 30.
    if (segment_start_ + 2 == points_.size() || at_most(along_, corner_cut_share) || finger == place_) return false;
    return greater(std::abs(angle_difference(coming_direction(), direction_)), sharp_turn) &&
           less(std::abs(aim_error(finger)), aim_tolerance);
}

double TraceFollower::coming_direction() const {
    return direction_to(points_[segment_start_ + 1].position, points_[segment_start_ + 2].position);
}

double TraceFollower::aim_error(Vec2 finger) const {
    return angle_difference(coming_direction(), direction_to(place_, finger));
}

void TraceFollower::advance(const TraceSegment& along, double& progress, Vec2 towards, TraceStep::Kind kind) {
    const double reached = along.share_nearest(towards);
    if (at_most(reached, progress)) return;
    steps_.push_back({along.between(progress, reached), kind});
    progress = reached;
    place_ = along.at(reached).position;
    direction_ = along.direction();
}

void TraceFollower::grant_segment() {
    // Must come before begin_segment(), after which segment() and along_ describe the next
    // segment.
    steps_.push_back({segment().between(along_, 1), granted});
    begin_segment(segment_start_ + 1);
}

void TraceFollower::begin_segment(std::size_t index) {
    note(fmt::format("NEXT POINT:{}/{}", index, points_.size() - 1));
    segment_start_ = index;
    along_ = 0;
    moved_start_.reset();
    place_ = points_[index].position;
    // At the last point there is no further one to make a segment with, so the old direction
    // stays.
    if (!finished()) direction_ = segment().direction();
}

void TraceFollower::note(std::string_view text) const {
    if (notes_) notes_(text);
}

}  // namespace tt

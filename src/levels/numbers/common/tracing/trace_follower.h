#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "levels/numbers/common/tracing/trace.h"

namespace tt {

// How far from a tool the finger may stray and still lead it.
constexpr double lead_reach = 100;

// A stretch of a part that has just been covered.
struct TraceStep {
    enum class Kind {
        led,      // after the finger
        tried,    // after the finger, before the way round a loop is chosen
        granted,  // the rest of a corner or of the part, which the child need not trace
    };

    TraceSegment stretch;
    Kind kind = Kind::led;
};

// What a follower does by itself. A labyrinth turns both off, and its own tables choose each next segment.
struct FollowRules {
    bool grants_corners_and_end = true;  // the rest of a sharp corner, or of the last segment, comes free
    bool steps_on = true;                // a covered segment leads straight into the next
};

// The way of a tool along one part: after the finger, only forward, and a segment a frame at most.
class TraceFollower {
public:
    enum class Way { forward, either };
    using Notes = std::function<void(std::string_view)>;  // takes its decisions, for a developer

    // With `Way::either` the part is a loop, and the finger chooses which way round it goes.
    explicit TraceFollower(TracePart points, Way way = Way::forward, Notes notes = {}, FollowRules rules = {});

    // One frame.
    std::vector<TraceStep> follow(Vec2 finger);

    bool finished() const { return segment_start_ + 1 == points_.size(); }
    bool has_left_first_segment() const { return segment_start_ > 0; }
    Vec2 place() const { return place_; }
    double direction() const { return direction_; }
    const TracePoint& last_point() const { return points_.back(); }
    std::vector<Vec2> way_ahead() const;

    // For a tool without `steps_on`, which leads from segment to segment itself.
    std::size_t segment_start() const { return segment_start_; }
    bool segment_covered() const { return equal(along_, 1); }
    const TracePart& points() const { return points_; }
    // Starts the segment from `index` to the next point.
    void go_to(std::size_t index) { begin_segment(index); }
    // The current segment starts here instead, from where the tool was turned back.
    void start_segment_at(Vec2 place);
    TraceSegment segment() const;

private:
    void follow_forward(Vec2 finger);
    void follow_either_way(Vec2 finger);
    bool is_nearly_done() const;
    bool is_cutting_corner(Vec2 finger) const;
    double coming_direction() const;
    double aim_error(Vec2 finger) const;
    void advance(const TraceSegment& along, double& progress, Vec2 towards, TraceStep::Kind kind);
    void grant_segment();
    void begin_segment(std::size_t index);
    void note(std::string_view text) const;

    TracePart points_;
    Way way_;
    Notes notes_;
    FollowRules rules_;
    std::optional<TracePoint> moved_start_;
    std::size_t segment_start_ = 0;  // where the current segment starts
    double along_ = 0;               // along that segment, from 0 to 1
    double back_progress_ = 0;       // from the first point back to the last, while the way is open
    Vec2 place_;
    double direction_ = 0;
    std::vector<TraceStep> steps_;  // of this frame
};

}  // namespace tt

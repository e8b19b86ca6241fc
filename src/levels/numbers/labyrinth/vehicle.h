#pragma once

#include <optional>

#include "core/touch/touch.h"
#include "levels/numbers/common/tracing/trace_follower.h"
#include "levels/numbers/labyrinth/junctions.h"
#include "levels/numbers/labyrinth/shadow.h"

namespace tt {

struct VehicleManner {
    SpriteRef look;
    bool animated = false;           // a skeleton, playing "action"
    bool faces_its_heading = false;  // drawn heading right, and turned round to sail left
    std::string hint_voice;
};

// The rocket or the ship that the child leads through the labyrinth, segment by segment and only forward. At each
// point the labyrinth's tables may send it into a branch, back from one, or uncover a stretch of the labyrinth.
class LabyrinthVehicle : public Touchable {
    OBJECT_TYPE(LabyrinthVehicle, Touchable, "g0_rocket_lab1");

    LabyrinthVehicle(const LabyrinthPlan& plan, Trace trace, Ref<LabyrinthShadow> shadow, VehicleManner manner,
                     Callback on_route_done)
        : plan_(plan),
          trace_(std::move(trace)),
          shadow_(std::move(shadow)),
          manner_(std::move(manner)),
          on_route_done_(std::move(on_route_done)) {}
    void on_create() override;
    void on_press() override;
    void on_global_release() override;
    void on_update() override;

    // A token has met it. One more pulse may wait while one runs.
    void pulse();
    bool has_arrived() const { return arrived_; }
    bool awaits_touch() const override { return !arrived_ && !is_held(); }
    // Where the route goes on from here, for a hint.
    int current_point() const { return static_cast<int>(follower_->segment_start()); }

private:
    bool is_held() const { return finger_ != no_finger; }
    Vec2 point(int index) const { return follower_->points().at(static_cast<std::size_t>(index)).position; }
    void load_part();
    void next_point();
    void follow_finger();
    void turn_back_if_hurried();
    void glide_to(Vec2 place);
    void mark(const TraceStep& step);
    void start_part_end_brush();
    void start_brushes(int at);
    void give_hint();
    std::vector<Vec2> hint_way() const;
    void grow();
    void shrink();
    void fade_in();
    void face(double heading);
    void apply_scale() { scale = {facing_ * size_, size_}; }

    const LabyrinthPlan& plan_;
    Trace trace_;
    Ref<LabyrinthShadow> shadow_;
    VehicleManner manner_;
    Callback on_route_done_;

    std::size_t part_ = 0;
    std::optional<TraceFollower> follower_;
    int finger_ = no_finger;
    Vec2 finger_before_;
    bool active_ = false;
    bool arrived_ = false;
    int advances_ = 0;
    int pulses_ = 0;
    double size_ = 1;    // while it pulses
    double facing_ = 1;  // -1 heading left
    Timer hint_timer_{this, &LabyrinthVehicle::give_hint};
    Timer fade_timer_{this, &LabyrinthVehicle::fade_in};
    Timer grow_timer_{this, &LabyrinthVehicle::grow};
    Timer shrink_timer_{this, &LabyrinthVehicle::shrink};
};

}  // namespace tt

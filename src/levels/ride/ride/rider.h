#pragma once

#include <memory>
#include <optional>

#include "levels/ride/common/road_objects.h"
#include "levels/ride/common/track_file.h"
#include "levels/ride/common/transports.h"

namespace tt {

class Camera;

// What the rider tells the ride about.
struct RiderReports {
    Callback at_start;
    Callback at_finish;
    Callback passing;  // an obstacle reached, before the next is looked for
};

// Something on the road that the rider reaches at its trigger.
struct RoadMark {
    double trigger = 0;
    std::string type;
    Ref<RoadObject> object;
};

// The transport drawn with the rider: behind her, or for the cart a back and a front layer around her.
class RideTransport : public Actor {
    OBJECT_TYPE(RideTransport, Actor, "platformer_transport");

    RideTransport(const Transport& transport, bool front) : transport_(transport), front_(front) {}
    void on_create() override;
    void on_animation_end() override { stand_still(); }

    void stand_still();
    // Runs the loop or a ramp with her, at her pace.
    void perform(std::string_view animation, double speed);

private:
    const Transport& transport_;
    bool front_;
};

// The squirrel on her transport. The child's finger is her speed; the road is her height and slope.
class Rider : public Actor {
    OBJECT_TYPE(Rider, Actor, "platformer_squirrel");

    Rider(std::shared_ptr<const RideTrack> track, const Transport& transport, RiderReports reports)
        : track_(std::move(track)), transport_(transport), reports_(std::move(reports)) {
        top_speed = transport.speed;
        boost_speed = transport.boost;
    }
    void on_create() override;
    void on_destroy() override;
    void on_update() override;
    void on_end_update() override;
    void on_animation_end() override;
    std::vector<Field> fields() override;

    void hold(bool pressed) { pressed_ = pressed; }
    void boost();
    void follow_with(Ref<Camera> camera, double base_offset);

    const std::optional<RoadMark>& next_obstacle() const { return next_obstacle_; }
    bool has_finished() const { return stunt_ == Stunt::finish; }
    bool is_moving() const { return moving_; }
    const Transport& transport() const { return transport_; }

    enum class Stunt { none, loop, ramp_0, ramp_1, finish };

    // What the developers' tuners change while she rides.
    double full_speed = 10;      // units a frame at a multiplier of 1
    double coasting_drag = 0.2;  // the share of the speed step lost each frame the finger is off
    double boost_speed = 0;      // the multiplier on a speed pad
    double boost_seconds = 2;
    double top_speed = 1;                      // the multiplier that a held finger reaches
    static constexpr double speed_step = 0.1;  // gained each frame the finger is on

private:
    struct Moves;
    const Moves& moves() const;

    bool is_held() const;
    void ride();
    void take_stunt(double advance);
    void coast_out();
    void fit_to_slope();
    void keep_transports_with_her();
    void aim_camera();
    void check_obstacle(double speed);
    void reach(const RoadMark& mark);
    void start_stunt(Stunt stunt, std::string_view animation, double speed);
    void take_next_obstacle();
    void take_next_digit();
    void end_stunt();
    void roll_sound();
    void stunt_sound(Streamed whoosh);
    void queue_marks();
    void each_transport(const std::function<void(RideTransport&)>& visit);

    std::shared_ptr<const RideTrack> track_;
    const Transport& transport_;
    RiderReports reports_;
    std::vector<RoadMark> obstacles_;  // by trigger, nearest first
    std::vector<RoadMark> digits_;
    std::size_t obstacles_taken_ = 0;
    std::size_t digits_taken_ = 0;
    std::optional<RoadMark> next_obstacle_;
    std::optional<RoadMark> next_digit_;
    Ref<RoadObstacle> loop_;

    Stunt stunt_ = Stunt::none;
    bool moving_ = true;
    bool pressed_ = false;
    bool first_push_ = true;
    bool boosting_ = false;
    double multiplier_ = 0;  // of the top speed; negative rolls her back
    double left_border_ = 0;
    std::optional<std::string> next_animation_;
    double coast_from_ = 0;
    double coast_to_ = 0;

    Ref<Camera> camera_;
    double camera_base_offset_ = 0;
    double camera_lean_ = 0;
    SoundHandle rolling_sound_;

    std::vector<Ref<RideTransport>> transports_;
    Timer boost_timer_{this, [this] { boosting_ = false; }};
};

}  // namespace tt

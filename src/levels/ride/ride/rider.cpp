/*
 * Moves the squirrel and her transport along the road. Each frame on_update() either lets her
 * ride, where holding, slopes and boosts change a speed multiplier, or carries on with a loop, a
 * ramp or the coast past the finish. Obstacles and digits wait in two queues sorted by place, and
 * ride() compares the next obstacle's trigger with her position to start a stunt. A loop or ramp
 * ends when its animation does, which hands control back to ride(). The transport pieces are
 * separate actors, so they are moved to her position after each update.
 */
#include "levels/ride/ride/rider.h"

#include <algorithm>
#include <cmath>

#include "core/view/camera.h"
#include "levels/ride/common/ride_rules.h"
#include "progress/shop.h"

namespace tt {
namespace {

constexpr double rider_scale = 0.5;
constexpr double steepest_pull = 0.5;  // of the slope's, a frame
constexpr double loop_pace = 0.7;      // of her speed, while the loop carries her
constexpr double ramp_pace = 0.8;
constexpr double ramp_animation_pace = 1.1;
constexpr double fastest_stunt = 99;
constexpr double speed_after_stunt = 0.7;
constexpr double slowest_coast = 7;  // units a frame, over the finish line
constexpr double coast_last_angle = pi - 0.1;
constexpr double wheel_pace = 0.2;       // animation frames of the wheels per unit travelled
constexpr double loop_front_frame = 35;  // from here the loop's front part passes in front of her
constexpr double sound_fade = 300;       // milliseconds
constexpr double stop_fade = 100;
// The view looks up to 100 units higher while she climbs, and lower while she descends.
constexpr double camera_lean_step = 0.05;
constexpr double camera_lean_reach = 50;
constexpr double lean_from_speed = 0.5;
// Her wheels touch the road's top edge, where everything on the road stands, 20 below her origin at her scale.
constexpr double standing_depth = -20;

}  // namespace

// The names of her animations for one kind of transport. In a stunt the transport pieces are asked
// to play the same name as she does.
struct Rider::Moves {
    std::string start;  // pushing off
    std::string pushing;
    std::string loop;
    std::string rolling;
    std::string ramp_0;
    std::string ramp_1;
};

const Rider::Moves& Rider::moves() const {
    static const Moves on_deck{"samokat_1", "samokat_3", "samokat_4", "samokat_5", "samokat_7", "samokat_8"};
    static const Moves in_cart{"samokat_1_vagonetka", "samokat_3_vagonetka", "samokat_4_vagonetka",
                               "samokat_5_vagonetka", "samokat_7_vagonetka", "samokat_8_vagonetka"};
    return is_cart(transport_) ? in_cart : on_deck;
}

void RideTransport::on_create() {
    // A cart is drawn as two pictures, named with _back and _front, and other transports as one
    // under their own name.
    const std::string layer = is_cart(transport_) ? std::string(transport_.name) + (front_ ? "_front" : "_back")
                                                  : std::string(transport_.name);
    set_sprite(slot(road_slot(layer)));
    stand_still();
}

void RideTransport::stand_still() {
    play("samokat_2");
    // The pose is frozen here; ride() later sets the speed from the distance travelled, which
    // turns the wheels.
    animation_speed = 0;
}

void RideTransport::perform(std::string_view animation, double speed) {
    play(animation);
    animation_speed = speed;
}

void Rider::on_create() {
    set_sprite(slot("platformer_squirrel"));
    dress_squirrel(*this);
    scale = {rider_scale, rider_scale};
    for (const auto& [from, to] : {std::pair{moves().start, moves().rolling},
                                   {moves().pushing, moves().rolling},
                                   {moves().rolling, moves().start}})
        skeleton().set_mix(from, to, seconds(0.2));
    play(moves().start);
    // Holds the first pose of pushing off until the first press sets the speed to 1 in ride().
    animation_speed = 0;
    // The back piece goes behind her and, for a cart, the front piece before her, so that she sits
    // inside it.
    transports_.push_back(create<RideTransport>(position, depth + 1, transport_, false));
    if (is_cart(transport_)) transports_.push_back(create<RideTransport>(position, depth - 1, transport_, true));
    left_border_ = track_->road_x;
    // The queues must be filled before the first marks are taken from them.
    queue_marks();
    take_next_obstacle();
    take_next_digit();
    fit_to_slope();
    keep_transports_with_her();
}

void Rider::queue_marks() {
    each<RoadObstacle>([&](RoadObstacle& obstacle) {
        obstacles_.push_back(
            {ride_rules::trigger_of({obstacle.position.x, 0, 0, obstacle.kind()}), obstacle.kind(), &obstacle});
    });
    each<RoadDigit>([&](RoadDigit& digit) {
        digits_.push_back({digit.position.x - ride_rules::digit_lead, digit.kind(), &digit});
    });
    // Sorted by where the objects stand, not by trigger. The sort is stable, so objects at the
    // same place keep the order in which they were visited.
    const auto by_place = [](const RoadMark& a, const RoadMark& b) {
        return a.object->position.x < b.object->position.x;
    };
    std::stable_sort(obstacles_.begin(), obstacles_.end(), by_place);
    std::stable_sort(digits_.begin(), digits_.end(), by_place);
}

void Rider::on_destroy() {
    // The pieces and the looping sound do not end with her by themselves, so both are ended here.
    for (Ref<RideTransport>& transport : transports_) transport.destroy();
    audio().stop(rolling_sound_);
}

bool Rider::is_held() const { return pressed_ || (game().developer_aids() && game().input.key_held("o")); }

void Rider::on_update() {
    if (moving_) {
        switch (stunt_) {
            case Stunt::none: ride(); break;
            case Stunt::loop: take_stunt(loop_pace); break;
            case Stunt::ramp_0:
            case Stunt::ramp_1: take_stunt(ramp_pace); break;
            case Stunt::finish: coast_out(); break;
        }
        // coast_out() may have stopped her for good just above, and then her last position and
        // angle are left alone.
        if (moving_) fit_to_slope();
    }
    keep_transports_with_her();
    if (stunt_ != Stunt::finish) aim_camera();
}

void Rider::ride() {
    const double top = top_speed;
    // A loop, a ramp or the finish is close enough that she must stop pushing and roll, so the
    // stunt does not begin in the middle of a push.
    const bool stunt_ahead = next_obstacle_ &&
                             (ride_rules::carried_stretch(next_obstacle_->type) || next_obstacle_->type == "finish") &&
                             next_obstacle_->trigger - position.x <= ride_rules::stunt_lead;
    if (is_held()) {
        if (less(multiplier_, top)) multiplier_ += speed_step;
        if (std::exchange(first_push_, false)) {
            animation_speed = 1;
            roll_sound();
        }
        const bool pushing = animation() == moves().start || animation() == moves().pushing;
        // The push is queued, not played at once: on_animation_end() starts it when the rolling
        // animation has run through.
        if (!pushing && !stunt_ahead) next_animation_ = moves().start;
        if (pushing && stunt_ahead) {
            play(moves().rolling);
            next_animation_.reset();
        }
    } else if (game().developer_aids() && game().input.key_held("i")) {
        if (greater(multiplier_, -top)) multiplier_ -= speed_step;
    } else {
        if (animation() != moves().rolling) play(moves().rolling);
        multiplier_ = approach(multiplier_, 0, speed_step * coasting_drag);
    }
    // A boost sets the multiplier outright, overriding whatever holding or letting go did above.
    if (boosting_) multiplier_ = boost_speed;
    // A climb has a positive angle: at 18 degrees it takes 18 / 360 = 0.05 off the multiplier each
    // frame, and the same slope downhill adds it. At top speed or above, as in a strong boost,
    // slopes have no effect.
    if (less(std::abs(multiplier_), top)) multiplier_ -= clamp(angle / 360, -steepest_pull, steepest_pull);

    const double speed = full_speed * multiplier_;
    const double lowest = left_border_ + ride_rules::road_margin;
    position.x = clamp(position.x + speed, lowest, track_->road_end() - ride_rules::road_margin);
    // Pressed against the left limit she does not move, so the sound fades and the wheels stop
    // even though the multiplier may not be zero.
    const bool stuck = equal(position.x, lowest);
    if (stuck) {
        audio().set_gain(rolling_sound_, 0, stop_fade);
    } else {
        audio().set_gain(rolling_sound_, clamp(std::abs(multiplier_), 0, 1));
    }
    each_transport([&](RideTransport& transport) { transport.animation_speed = stuck ? 0 : speed * wheel_pace; });
    check_obstacle(speed);
}

void Rider::check_obstacle(double speed) {
    if (!next_obstacle_) return;
    // At 10 units a frame, a trigger counts as reached from 5 units ahead to 10 behind. One
    // further behind, passed during a stunt, when this check does not run, is dropped without a
    // report.
    const double ahead = next_obstacle_->trigger - position.x;
    // A finish passed in a stunt is still the finish, or the ride would never end.
    if (ahead < -std::abs(speed) && next_obstacle_->type != "finish") {
        take_next_obstacle();
    } else if (ahead <= std::abs(speed) * 0.5) {
        reach(*next_obstacle_);
    }
}

void Rider::reach(const RoadMark& mark) {
    // A copy, because mark refers to next_obstacle_, which is reset below while the object is
    // still needed.
    const RoadMark reached = mark;
    const std::string_view type = reached.type;
    if (type == "start") {
        reports_.at_start();
    } else if (ride_rules::is_ramp(type)) {
        // Starting exactly at the trigger makes the stunt fit the obstacle whatever fraction of a
        // frame she was off by.
        position.x = reached.trigger;
        const double speed = clamp(multiplier_, 1, fastest_stunt) * ramp_animation_pace;
        if (type == "tramplin_0")
            start_stunt(Stunt::ramp_0, moves().ramp_0, speed);
        else
            start_stunt(Stunt::ramp_1, moves().ramp_1, speed);
        stunt_sound(Streamed::over_the_ramp);
    } else if (ride_rules::is_loop(type)) {
        position.x = reached.trigger;
        loop_ = dynamic_cast<RoadObstacle*>(reached.object.get());
        start_stunt(Stunt::loop, moves().loop, clamp(multiplier_, 1, fastest_stunt));
        stunt_sound(Streamed::round_the_loop);
    } else if (type == "finish") {
        // Her position is not snapped here, so the coast starts smoothly from where she is.
        coast_from_ = position.x;
        coast_to_ = reached.object->position.x + ride_rules::finish_coast;
        stunt_ = Stunt::finish;
        reports_.at_finish();
    }
    // Ride::report_passing() reads next_obstacle(), so this has to come before the reset.
    reports_.passing();
    next_obstacle_.reset();
    if (reached.object) reached.object->reached();
    take_next_obstacle();
}

void Rider::start_stunt(Stunt stunt, std::string_view animation, double speed) {
    stunt_ = stunt;
    play(animation);
    animation_speed = speed;
    next_animation_.reset();
    // The pieces get the same animation at the same speed, which keeps them in step with her.
    each_transport([&](RideTransport& transport) { transport.perform(animation, speed); });
}

void Rider::take_stunt(double advance) {
    // The stunt's animation was started with the same limits. At multiplier 2 she covers twice the
    // distance a frame in about half the frames, so a stunt is about equally long at any speed;
    // below 1 it runs as at 1.
    multiplier_ = clamp(multiplier_, 1, fastest_stunt);
    position.x += full_speed * multiplier_ * advance;
    if (stunt_ == Stunt::loop && loop_ && crossed_frame(loop_front_frame)) loop_->set_loop_depth(depth, true);
}

void Rider::coast_out() {
    const double left = coast_to_ - position.x;
    const double whole = coast_to_ - coast_from_;
    // A slow arrival is sped up step by step, and one rolling backwards is set to at least 0.1, so
    // she reaches the end of the coast.
    if (less(full_speed * multiplier_, slowest_coast)) multiplier_ = clamp(multiplier_ + speed_step, 0.1, 1);
    const double share = whole > 0 ? (whole - left) / whole : 1;
    // The sine falls from 1 at the line to about 0.74 halfway and 0.1 at the end. Stopping short
    // of pi keeps the speed above zero, without which she would not arrive.
    const double speed = full_speed * multiplier_ * std::sin(lerp(pi / 2, coast_last_angle, share));
    position.x += speed;
    audio().set_gain(rolling_sound_, clamp(std::abs(speed * 0.1), 0, 1));
    if (left > 0) return;
    audio().stop(rolling_sound_);
    moving_ = false;
    if (animation() != moves().rolling) play(moves().rolling);
    each_transport([](RideTransport& transport) { transport.animation_speed = 0; });
}

void Rider::fit_to_slope() {
    const double left = track_->height_at(position.x - footing_half_width);
    const double right = track_->height_at(position.x + footing_half_width);
    // Heights of 400 and 420 under the two footing points put her at 410 - 20 = 390.
    position.y = (left + right) / 2 + standing_depth;
    angle = track_->slope_at(position.x);
}

void Rider::keep_transports_with_her() {
    each_transport([&](RideTransport& transport) {
        transport.position = position;
        transport.angle = angle;
        transport.scale = scale;
    });
}

void Rider::follow_with(Ref<Camera> camera, double base_offset) {
    camera_ = std::move(camera);
    camera_base_offset_ = base_offset;
}

void Rider::aim_camera() {
    camera_lean_ = approach(camera_lean_, 0, camera_lean_step);
    // The lean loses 0.05 a frame and gains at most 0.1, so a steep climb from level takes 19
    // frames to reach the full lean of 1, which is 100 units. Below 9 degrees the gain is smaller
    // than the loss and the lean stays slight.
    if (multiplier_ > lean_from_speed) camera_lean_ += clamp(angle / 360, -camera_lean_step, camera_lean_step) * 2;
    camera_lean_ = clamp(camera_lean_, -1, 1);
    if (camera_) camera_->target_offset.y = camera_base_offset_ - camera_lean_reach * camera_lean_ * 2;
}

void Rider::on_end_update() {
    // Done after the frame's movement and in every kind of motion, so digits are also taken during
    // stunts. At most one is taken a frame.
    if (!next_digit_ || position.x < next_digit_->trigger) return;
    if (next_digit_->object) next_digit_->object->reached();
    take_next_digit();
}

void Rider::take_next_obstacle() {
    next_obstacle_.reset();
    while (obstacles_taken_ < obstacles_.size() && !next_obstacle_) {
        // The count only goes up, so rolling back over an obstacle does not set it off again.
        // Marks whose object has been destroyed are passed over.
        const RoadMark& mark = obstacles_[obstacles_taken_++];
        if (mark.object) next_obstacle_ = mark;
    }
}

void Rider::take_next_digit() {
    next_digit_.reset();
    while (digits_taken_ < digits_.size() && !next_digit_) {
        const RoadMark& mark = digits_[digits_taken_++];
        if (mark.object) next_digit_ = mark;
    }
}

void Rider::on_animation_end() {
    const std::string& ended = animation();
    if (ended == moves().start) {
        // Still held, she goes on to the pushing animation; released, she rolls.
        play(is_held() ? moves().pushing : moves().rolling);
    } else if (ended == moves().loop || ended == moves().ramp_0 || ended == moves().ramp_1) {
        end_stunt();
    } else if (next_animation_) {
        play(*std::exchange(next_animation_, std::nullopt));
    }
}

void Rider::end_stunt() {
    if (stunt_ == Stunt::loop && loop_) loop_->set_loop_depth(depth, false);
    // ride() adds the same margin to this border, so after a ramp she cannot roll back behind the
    // point where it ended.
    if (stunt_ == Stunt::ramp_0 || stunt_ == Stunt::ramp_1) left_border_ = position.x - ride_rules::road_margin;
    loop_ = {};
    stunt_ = Stunt::none;
    play(moves().rolling);
    animation_speed = 1;
    multiplier_ = speed_after_stunt;
    each_transport([](RideTransport& transport) {
        transport.stand_still();
        // Has to follow stand_still(), which sets the speed to 0.
        transport.animation_speed = 1;
    });
    roll_sound();
}

std::vector<Field> Rider::fields() {
    std::vector<Field> all = Actor::fields();
    // These point straight at her members, so a change through a field acts on the next frame and
    // the list must not outlive her.
    all.insert(all.end(), {{"move_speed", &full_speed},
                           {"speed_deceleration", &coasting_drag},
                           {"bonus_acceleration_speed", &boost_speed},
                           {"bonus_acceleration_time", &boost_seconds},
                           {"transport_speed_multiplyer", &top_speed}});
    return all;
}

void Rider::boost() {
    boosting_ = true;
    boost_timer_.start(seconds(boost_seconds));
    play_sound(transport_.boosted);
}

void Rider::roll_sound() {
    // Stunts and the left limit turn the loop down without stopping it, so it is usually faded
    // back in; starting another would play two at once.
    if (audio().is_playing(rolling_sound_))
        audio().set_gain(rolling_sound_, 1, sound_fade);
    else
        rolling_sound_ = play_sound(transport_.rolling, {.loop = true});
}

void Rider::stunt_sound(Streamed whoosh) {
    audio().set_gain(rolling_sound_, 0, sound_fade);
    play_sound(whoosh);
}

void Rider::each_transport(const std::function<void(RideTransport&)>& visit) {
    for (Ref<RideTransport>& transport : transports_)
        if (transport) visit(*transport);
}

}  // namespace tt

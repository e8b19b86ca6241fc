/*
 * Takes one tappable number through its part in the level: the tap, the walk to the jar, the
 * pouring or the robot's grab, and the move into the sum. The name of the playing animation serves
 * as the state, and the handlers for path ends, animation ends and updates read it to choose the
 * next step. After telling the level poured(), the number starts nothing more by itself until a
 * fade or jump_into_sum() is called.
 */
#include "levels/counting/seeds/walking_number.h"

#include <cmath>

#include "levels/counting/seeds/seed_level.h"

namespace tt {
namespace {

constexpr double walking_speed = 10;
constexpr double flying_speed = 30;
constexpr int first_pouring_frame = 12;
constexpr double jump_before_flight = seconds(0.7);
constexpr int reach_into_jar = 24;  // frames after arriving
constexpr int spout_spread = 10;
constexpr double mark_fade_step = 0.1;
constexpr double in_front_of_the_others = 0.5;  // on its way past them to the jar

}  // namespace

const CharacterStyle& WalkingNumber::style() const { return level_->style(); }
SeedJar& WalkingNumber::level_jar() const { return level_->jar(); }

void WalkingNumber::on_create() {
    set_sprite(slot(style().pictures + std::to_string(value_)));
    scale = uniform(style().size);
    seeds_left_ = value_;
    fade_.in(alpha);
    play(style().robot ? "idle_meshok" : "idle_wiwka");
}

bool WalkingNumber::is_busy() const {
    const std::string& now = animation();
    return now == "walk_r" || now == "zerna" || now == "wiwka_off";
}

void WalkingNumber::on_press() {
    if (picked_ || !level_->takes_tap_on(*this)) return;
    // Blocks further taps. A wrong number gets this back to false when "nope" ends; a right one
    // keeps it, so was_tapped() stays true.
    picked_ = true;
    if (is_wrong()) {
        play("nope");
        play_sound(Streamed::wrong_answer);
        return;
    }
    level_->stop_hints();
    depth = level_->frontmost_character_depth() - in_front_of_the_others;
    play("walk_r");
    animation_speed = style().busy_speed;
    start_path(Path::straight({position, style().jar_spot}), walking_speed);
    play_sound(Streamed::right_answer);
    steps_ = play_sound(Streamed::footsteps, {.loop = true});
    // Comes last, when "walk_r" is already playing, so that is_busy() is true by the time the
    // level reacts.
    level_->answer_tapped(*this);
}

void WalkingNumber::on_path_end() {
    // The walk and the flight both end here, so "jump" must still be the current animation when
    // the flight is over.
    if (animation() == "jump") {
        play(style().robot ? "idle_meshok" : "idle");
        level_->landed(*this);
    } else {
        arrive_at_jar();
    }
}

void WalkingNumber::arrive_at_jar() {
    audio().stop(steps_);
    play_sound(Streamed::seeds_fall_in);
    if (style().robot) {
        play("take");
        take_timer_.start(reach_into_jar);
    } else {
        play("zerna");
        pouring_ = true;
    }
}

void WalkingNumber::on_update() {
    if (fade_.update(alpha)) {
        if (leaving_) {
            destroy();
            return;
        }
        position = place_in_sum;
    }
    // One seed falls per update once the frame is above 11, as 11.2 rounds up to 12. With 3 seeds,
    // three updates drop one each and a fourth clears pouring_.
    if (pouring_ && animation() == "zerna" && std::ceil(frame()) >= first_pouring_frame) pour();
}

void WalkingNumber::pour() {
    if (seeds_left_ == 0) {
        pouring_ = false;
        return;
    }
    const Vec2 spout = style().spout;
    level_->drop_seed({spout.x + random().between(-spout_spread, spout_spread), spout.y});
    --seeds_left_;
}

void WalkingNumber::on_animation_end() {
    const std::string& ended = animation();
    if (ended == "nope") {
        play(style().robot ? "idle_meshok" : "idle_wiwka");
        picked_ = false;
    } else if (ended == "zerna") {
        play("wiwka_off");
    } else if (ended == "wiwka_off" || ended == "take") {
        animation_speed = 1;
        level_->poured(*this);
    }
}

void WalkingNumber::jump_into_sum() {
    play("jump");
    flight_timer_.start(jump_before_flight);
}

void WalkingNumber::fly() {
    scale = uniform(style().size_in_sum);
    // flies_via is read unchecked, so only a style that sets it may come this way.
    start_path(Path::straight({position, *style().flies_via, place_in_sum}), flying_speed);
    level_->flight_started(*this);
}

void WalkingNumber::on_draw(Canvas& canvas) {
    // Drawn before the number's own picture, so the mark lies under it, and no longer drawn once
    // the number stands at its place's x.
    if (!style().mark.empty() && !is_wrong() && position.x != place_in_sum.x) draw_mark(canvas);
    Touchable::on_draw(canvas);
}

void WalkingNumber::draw_mark(Canvas& canvas) {
    if (style().mark_fades && animation() == "jump") mark_alpha_ = approach(mark_alpha_, 0, mark_fade_step);
    canvas.draw(slot(style().mark), style().mark_at, {.alpha = mark_alpha_});
}

}  // namespace tt

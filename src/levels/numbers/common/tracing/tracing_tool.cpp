/*
 * Takes a tool through the parts of a number: it flies to a part's start, is led by the finger,
 * and then flies to the next part or leaves. Each part gets a fresh TraceFollower, whose steps are
 * marked on the number while a finger holds the tool. on_path_end() turns a flight into tracing,
 * and finish_part() starts the next flight, so phase_ tells what the end of a path means.
 */
#include "levels/numbers/common/tracing/tracing_tool.h"

#include <fmt/core.h>

namespace tt {
namespace {

constexpr double working_depth = -10;
constexpr double flying_speed = 26;
constexpr double leaving_speed = 30;  // and twice that by the end
constexpr Vec2 exit_place{-200, 160};
constexpr double buzz_milliseconds = 18;
constexpr int number_traced_either_way = 8;

}  // namespace

void TracingTool::start(Ref<TracedNumber> number, Callback on_done) {
    number_ = std::move(number);
    on_done_ = std::move(on_done);
    depth = working_depth;
    on_start();
    fly_to_part();
}

void TracingTool::show_the_way() {
    if (is_on_part()) show_drag_hand(follower_->way_ahead());
}

void TracingTool::on_press() {
    if (phase_ == Phase::waiting && !manner_.takes_early_press) return;
    if (is_held()) {  // a second finger does not take it from the first
        // The base's finger and its position are put back to those of the first finger, so the
        // place does not jump.
        holding_finger = finger_;
        finger_at = finger_was_at;
        return;
    }
    report_start();
    scene_->stop_hints();
    log_debug(game(), "DOWN");
    finger_ = holding_finger;
}

void TracingTool::on_global_release() {
    if (!is_held()) return;
    finger_ = no_finger;
    scene_->idle_hint_timer.start(tracing_hint_interval);
}

void TracingTool::on_update() {
    if (!is_at_work()) return;
    // Granted stretches are marked like the others but bring no buzz or sound, as the child did
    // not trace them.
    for (const TraceStep& step : follower_->follow(finger_at)) {
        mark(step);
        if (step.kind != TraceStep::Kind::granted) give_feedback();
    }
    put(follower_->place());
    on_placed();
    // For the child who keeps the finger down from one digit to the next.
    if (follower_->has_left_first_segment()) report_start();
    if (follower_->finished()) finish_part();
}

void TracingTool::on_path_end() {
    if (phase_ == Phase::leaving) return destroy();
    phase_ = Phase::tracing;
    on_placed();
    // A part of a single point is finished as soon as the tool arrives.
    if (follower_->finished()) finish_part();
}

void TracingTool::leave() { fly_away(exit_place); }

void TracingTool::fly_away(Vec2 to) { start_path(Path::straight({position, {to, 200}}), leaving_speed); }

void TracingTool::fly_to_part() {
    using enum TraceFollower::Way;
    phase_ = Phase::flying_in;
    log_debug(game(), fmt::format("LOAD POINTS:{}", part_ + 1));
    follower_.emplace(scene_->points()[part_], scene_->number() == number_traced_either_way ? either : forward,
                      [this](std::string_view note) { log_debug(game(), note); });
    fly_to(follower_->place(), flying_speed);
}

void TracingTool::give_feedback() {
    // Buzzes on the first, third, fifth step and so on, counted across all parts.
    if (++advances_ % 2 == 1) vibrate(buzz_milliseconds);
    if (manner_.sound && settings().sound && !effect_is_playing(*manner_.sound)) play_sound(*manner_.sound);
}

void TracingTool::finish_part() {
    on_part_done();
    if (is_last_part()) {
        report("success");
        phase_ = Phase::leaving;
        leave();
        return on_done_();
    }
    // The first part of a two-digit number is its first digit. Success is reported before part_
    // grows, because report() picks the digit by part_, and clearing the flag lets the second
    // digit report its own start.
    if (part_ == 0 && has_two_digits()) {
        report("success");
        start_reported_ = false;
    }
    ++part_;
    fly_to_part();
}

void TracingTool::report(std::string_view step) const {
    if (!has_two_digits()) return scene_->report_step(fmt::format("{}_{}", manner_.word, step));
    const int number = scene_->number();
    // For 13, part 0 reports under 1 and later parts under 3, as in "soap_1_start".
    scene_->report_step(fmt::format("{}_{}_{}", manner_.word, part_ == 0 ? number / 10 : number % 10, step));
}

void TracingTool::report_start() {
    if (!std::exchange(start_reported_, true)) report("start");
}

}  // namespace tt

/*
 * Reports to metrics what happens on the waiting screen and plays the backdrop's reactions. A
 * squirrel reports its entry when created and its time on screen when destroyed, with the start
 * time shared between the two.
 */
#include "localisation/waiting/pieces.h"

#include "localisation/waiting/wait_scene.h"

namespace tt {
namespace {

constexpr double spent_time_step = 5;  // seconds

}  // namespace

void WaitPiece::report(std::string_view action, const EventWord& value) const {
    const bool in_forest = static_cast<WaitScene>(remote().waiting_game) == WaitScene::forest;
    // A scene other than the forest is reported as "field", even `none`.
    metrics().send_event("game_load", {in_forest ? "forest" : "field", action, value});
}

WaitBackdrop::WaitBackdrop(std::string_view slot_name, Vec2 art_scale, bool touchable) : slot_name_(slot_name) {
    scale = art_scale;
    touch_enabled = touchable;
}

void WaitBackdrop::react(std::string_view name) {
    // The timer clears track 1 when it ends, so it starts only if the animation did.
    if (skeleton().set_animation(name, 1)) reaction_timer_.start(skeleton().frame_count(1) - 1);
}

WaitPad::WaitPad(Ref<WaitBackdrop> backdrop, double pad_scale) : backdrop_(std::move(backdrop)) {
    scale = uniform(pad_scale);
    visible = false;
}

void WaitSquirrel::on_create() {
    set_sprite(slot("spr_squirrel"));
    start_time_ = game().clock.milliseconds();
    report("enter", static_cast<int>(user_type(game())));
}

void WaitSquirrel::on_destroy() {
    const double spent = (game().clock.milliseconds() - start_time_) / 1000;
    // Rounds up to the next step: 12.3 seconds becomes 15.
    report("spend_time", "spent_" + to_text(std::ceil(spent / spent_time_step) * spent_time_step));
}

}  // namespace tt

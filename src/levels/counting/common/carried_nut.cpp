/*
 * Carries a nut from press to release and hands the drop to the level, which decides where it
 * goes. The press brings the nut forward, and the end of a flight puts its depth back.
 */
#include "levels/counting/common/carried_nut.h"

#include "core/view/guards.h"

namespace tt {
namespace {

constexpr double view_margin = 10;
constexpr double corner_margin = 5;

}  // namespace

void CarriedNut::on_press() {
    if (ignores_presses() || !may_take()) return;
    each_of_its_kind([this](CarriedNut& nut) {
        if (&nut != this && nut.held_) nut.let_go();
    });
    held_ = true;
    // Noted once, because a nut dropped without a flight keeps its lifted depth, and a second
    // press would lift it further.
    if (!rest_depth_) rest_depth_ = depth;
    depth = *rest_depth_ - held_lift;
    on_taken();
}

void CarriedNut::on_update() {
    if (held_) follow_finger();
}

// Sized by the whole nut's picture, whatever it shows now.
void CarriedNut::follow_finger() {
    position = finger_at;
    const Extent extent{.sprite = slot("spr_nut_1")};
    keep_in_view(*this, {.margin = view_margin, .extent = extent});
    keep_off_corners(*this, {.margin = corner_margin, .extent = extent});
}

void CarriedNut::on_global_release() {
    if (!held_) return;
    follow_finger();  // a flick may move and lift within one frame
    held_ = false;
    // The level gets the finger's own place, not the position that was kept in view.
    on_dropped(finger_at);
}

void CarriedNut::let_go() {
    held_ = false;
    fly_to(home());
}

void CarriedNut::fly_to(Vec2 target) {
    if (position == target) position.y += 1;
    start_path(Path::straight({position, target}), speed);
}

void CarriedNut::on_path_end() {
    if (rest_depth_) depth = *rest_depth_;
    on_arrived();
}

}  // namespace tt

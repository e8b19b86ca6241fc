/*
 * Implements a pad that passes its touches on to a target, and an object that moves with its
 * finger. The pad checks at each event that its target is free, so it falls silent once the piece
 * is placed or on a path.
 */
#include "core/touch/touch_areas.h"

#include <fmt/core.h>

namespace tt {
namespace {

// A developer fits a touch area by hand with these keys.
struct FittingKey {
    std::string_view key;
    Placement change{.scale = {}};
};

// The unnamed values are position, scale and angle, in that order. They are added to the pad's
// own, so what should not change must be zero.
constexpr FittingKey fitting_keys[] = {
    {"w", {.scale = {1, 0}}}, {"s", {.scale = {-1, 0}}}, {"a", {.scale = {0, 1}}}, {"d", {.scale = {0, -1}}},
    {"q", {{}, {}, 1}},       {"e", {{}, {}, -1}},       {"left", {{-5, 0}, {}}},  {"right", {{5, 0}, {}}},
    {"up", {{0, -5}, {}}},    {"down", {{0, 5}, {}}},
};

}  // namespace

void TouchPad::on_create() {
    set_sprite(picture(Picture::pad));
    visible = false;
}

void TouchPad::on_press() {
    if (!target_is_free()) return;
    _target->take_finger_from(*this);  // first, so that the piece measures its grip from this finger
    _target->on_press();
}

void TouchPad::on_global_release() {
    // The target took over the finger as well, so its handler can run twice for one lift and has
    // to bear that.
    if (target_is_free()) _target->on_global_release();
}

void TouchPad::on_key(std::string_view key) {
    if (!game().input.key_held("shift")) return;
    for (const auto& [name, change] : fitting_keys) {
        if (name != key) continue;
        position += change.position;
        scale += change.scale;
        angle += change.angle;
    }
    if (key == "home") log_debug(game(), fmt::format("scale {} {}, angle {}", scale.x, scale.y, angle));
    if (key == "end") log_debug(game(), fmt::format("position {} {}", position.x, position.y));
}

void Draggable::on_press() {
    // A second press during a drag leaves the grip as it was.
    if (std::exchange(being_dragged, true)) return;
    offset_ = position - finger_at;
    angle_at_press_ = angle;
}

void Draggable::on_update() {
    if (!being_dragged) return;
    if (game().input.key_held("ctrl")) {
        // `offset_` points from the finger to the object, so the direction from it to zero is that
        // of the finger at the press. The turn since then is added to the angle at the press, and
        // the position stays put.
        angle = angle_at_press_ + angle_difference(direction_to(position, finger_at), direction_to(offset_, {}));
    } else {
        position = finger_at + offset_;
    }
}

}  // namespace tt

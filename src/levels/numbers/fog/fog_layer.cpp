#include "levels/numbers/fog/fog_layer.h"

#include <algorithm>
#include <cmath>

namespace tt {
namespace {

constexpr double brush_step = 20;  // largest gap between stamps along the longer axis
constexpr double check_every = 30;
constexpr int fog_thickness = 3;  // the picture is thin, and drawn over itself
constexpr Vec2 fog_picture_place{512, 412};
constexpr Ink wipe_ink{.colour = white};
// The wiped edge fades over this width, centred on the stamp's radius, so the fog thins out like mist.
constexpr double feather = 50;

// One step from `from` towards `to`: the longer axis moves by at most `step`, the other in proportion.
Vec2 step_towards(Vec2 from, Vec2 to, double step) {
    const Vec2 left = to - from;
    const double longer = std::max(std::abs(left.x), std::abs(left.y));
    if (longer <= step) return to;
    return from + left * (step / longer);
}

}  // namespace

void FogLayer::on_create() {
    hears_every_finger = true;
    const double bottom = fit().rect().bottom;
    grid_.emplace(ref_width, bottom);
    surface_ = game().graphics.make_surface(Rect{0, 0, ref_width, bottom});
    Canvas& canvas = game().graphics.canvas();
    const auto onto_fog = canvas.onto(surface_);
    canvas.clear();
    const SpriteRef fog = slot("spr_g0_tuman_lodka");
    for (int layer = 0; layer < fog_thickness; ++layer) canvas.draw(fog, fog_picture_place);
}

void FogLayer::on_global_press() {
    for (int index = 0; index < finger_count; ++index) {
        const Finger finger = game().input.finger(index);
        if (finger.pressed) {
            finger_ = index;
            last_stamp_ = finger.position;
            break;
        }
    }
    wiping_ = true;
    listeners_.touched();
}

void FogLayer::on_global_release() {
    wiping_ = false;
    listeners_.lifted();
}

void FogLayer::on_update() {
    if (cleared_) return;
    if (wiping_) wipe_towards(game().input.finger(finger_).position);
    if (++frames_since_check_ >= check_every) {
        frames_since_check_ = 0;
        check_coverage();
    }
}

// Stamps all the way to the finger, the last one under it, so that a still finger wipes too.
void FogLayer::wipe_towards(Vec2 target) {
    Vec2 at = last_stamp_;
    for (;;) {
        stamp(at);
        if (at == target) break;
        at = step_towards(at, target, brush_step);
    }
    last_stamp_ = target;
}

// A still finger stamps the same place every frame; painting it again would harden the soft edge.
void FogLayer::stamp(Vec2 at) {
    grid_->mark(at);
    if (at == last_painted_) return;
    last_painted_ = at;
    Canvas& canvas = game().graphics.canvas();
    const auto onto_fog = canvas.onto(surface_);
    const auto cutting = canvas.with(Blend::subtract);
    canvas.fill_soft_circle(at, stamp_radius - feather / 2, stamp_radius + feather / 2, wipe_ink);
}

void FogLayer::check_coverage() {
    if (grid_->wiped_percent() <= clear_percent) return;
    cleared_ = true;
    wiping_ = false;
    listeners_.cleared();
}

void FogLayer::on_draw(Canvas& canvas) {
    if (cleared_) return;
    const auto without_black = canvas.with(CutBlack{});
    canvas.draw(surface_);
}

}  // namespace tt

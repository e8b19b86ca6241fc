/*
 * Draws the modal cover and passes presses through it to chosen objects. Both drawing and pressing
 * ask focused() for the current objects, so what is drawn crisp is also what can be tapped.
 * Opacity moves with each draw, and the fade-out ends in `fade_event`.
 */
#include "core/overlays/tap_blocker.h"

namespace tt {
namespace {

constexpr double fade_in_slowness = 1.2;
constexpr double blur_units_per_alpha = 8;
constexpr double deepest_focus = 9999;

}  // namespace

void TapBlocker::on_create() {
    position = game().view.centre();
    // This replaces whatever was there, so an owner sets its own event after creation.
    fade_event = then(&TapBlocker::destroy);
}

void TapBlocker::on_press() {
    if (on_click) return on_click();
    Ref<Touchable> front;
    for (const Ref<Touchable>& candidate : focused()) {
        // The smaller depth is nearer the viewer; at equal depths the earlier candidate stays.
        if (candidate->box_contains(finger_at) && candidate->depth < (front ? front->depth : deepest_focus)) {
            front = candidate;
        }
    }
    for (const auto event : {&Touchable::on_press, &Touchable::on_release, &Touchable::on_global_release}) {
        // One press delivers a whole tap. The reference is tested before each event, because an
        // earlier one may have destroyed the object.
        if (front) front->then(event)();
    }
}

void TapBlocker::on_draw(Canvas& canvas) {
    if (fade) {
        alpha = clamp(alpha - fade_per_frame, fade_min, fade_max);
        // With a `fade_min` above 0 this is never reached and the cover stays.
        if (at_most(alpha, 0)) fade_event();
    } else {
        // By default a step is 0.1 / 1.2, about 0.083, so 0.65 is reached in eight draws; fading
        // out takes seven.
        alpha = clamp(alpha + fade_per_frame / fade_in_slowness, fade_min, fade_max);
        canvas.blur(canvas.view(), alpha * blur_units_per_alpha);
    }
    canvas.fill_rect(canvas.view(), {black, alpha});
    for (const Ref<Touchable>& object : focused()) object->safe_draw_self(canvas);
}

std::vector<Ref<Touchable>> TapBlocker::focused() const {
    std::vector<Ref<Touchable>> found = focused_instances;
    // Clears dead references from the copy only; `focused_instances` keeps them.
    std::erase_if(found, [](const Ref<Touchable>& object) { return !object; });
    for (const ObjectType* focused_type : focused_types) {
        each<Touchable>([&](Touchable& object) {
            if (object.type().is_a(*focused_type)) found.emplace_back(&object);
        });
    }
    return found;
}

}  // namespace tt

#include "core/overlays/tap_blocker.h"

namespace tt {
namespace {

constexpr double fade_in_slowness = 1.2;
constexpr double blur_units_per_alpha = 8;
constexpr double deepest_focus = 9999;

}  // namespace

void tap_blocker::on_create() {
    position = game().view.centre();
    fade_event = then(&tap_blocker::destroy);
}

void tap_blocker::on_press() {
    if (on_click) return on_click();
    Ref<mtObj> front;
    for (const Ref<mtObj>& candidate : focused()) {
        if (candidate->box_contains(mt_mouse) && candidate->depth < (front ? front->depth : deepest_focus)) {
            front = candidate;
        }
    }
    for (const auto event : {&mtObj::on_press, &mtObj::on_release, &mtObj::on_global_release}) {
        if (front) front->then(event)();
    }
}

void tap_blocker::on_draw(Canvas& canvas) {
    if (fade) {
        alpha = clamp(alpha - fade_vol, fade_min, fade_max);
        if (at_most(alpha, 0)) fade_event();
    } else {
        alpha = clamp(alpha + fade_vol / fade_in_slowness, fade_min, fade_max);
        canvas.blur(canvas.view(), alpha * blur_units_per_alpha);
    }
    canvas.fill_rect(canvas.view(), {black, alpha});
    for (const Ref<mtObj>& object : focused()) object->safe_draw_self(canvas);
}

std::vector<Ref<mtObj>> tap_blocker::focused() const {
    std::vector<Ref<mtObj>> found = focused_instances;
    std::erase_if(found, [](const Ref<mtObj>& object) { return !object; });
    for (const ObjectType* focused_type : focused_types) {
        each<mtObj>([&](mtObj& object) {
            if (object.type().is_a(*focused_type)) found.emplace_back(&object);
        });
    }
    return found;
}

}  // namespace tt

#include "levels/numbers/common/side_bar.h"

#include "core/view/fitted_view.h"

namespace tt {
namespace {

constexpr double slide_step = 0.1;    // in place ten frames after it starts
constexpr double out_of_sight = 260;  // to the right of its place

constexpr double easing_out(double share) { return 1 - (1 - share) * (1 - share); }

}  // namespace

void SideBar::on_create() {
    set_sprite(picture_);
    play("idle");
    place();
}

void SideBar::on_update() {
    shown_ = approach(shown_, hiding_ ? 0 : 1, slide_step);
    place();
    if (shown_ == 1) std::exchange(when_shown_, {})();
    if (hiding_ && shown_ == 0) destroy();
}

// Its picture is drawn in room coordinates.
void SideBar::place() { position = screen_centre + Vec2{out_of_sight * (1 - easing_out(shown_)), 0}; }

}  // namespace tt

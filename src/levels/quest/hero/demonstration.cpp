#include "levels/quest/hero/demonstration.h"

#include <algorithm>

#include "levels/quest/common/navigator.h"
#include "levels/quest/hero/joystick.h"
#include "levels/quest/hero/screen.h"
#include "levels/quest/hero/squirrel.h"

namespace tt {
namespace {

constexpr double push_past_reach = 2;  // so that a copied push deflects the knob fully
// She walks on this far beyond the hold, while the knob comes up to its reach and while it springs back.
constexpr double coasting = 20;
constexpr double hold_without_a_way = seconds(0.5);

}  // namespace

void JoystickLesson::on_create() {
    base_ = load_sprite("spr_joystick_base", "sd/rm_rogalik_assets/joystick/base.png");
    stick_ = load_sprite("spr_joystick_stick", "sd/rm_rogalik_assets/joystick/x.png");
}

void JoystickLesson::start(Vec2 from, Vec2 to) {
    from_ = from;
    const auto push = push_along_the_way();
    const Vec2 pushed = push ? from + push->way * (knob_reach() / screen_zoom(*this).x + push_past_reach) : to;
    hand_ = show_hold_hand({in_room(*this, from), in_room(*this, pushed)}, push ? push->frames : hold_without_a_way);
    started_ = true;
}

// Straight at the end of the stretch, which is where the arrow points, and for as long as her steps take to get
// there: on a slant each of them is cut to whole units on both axes.
std::optional<JoystickLesson::Push> JoystickLesson::push_along_the_way() const {
    const Ref<Navigator> navigator = find<Navigator>();
    const Ref<QuestSquirrel> squirrel = find<QuestSquirrel>();
    if (!navigator || !squirrel) return std::nullopt;
    const auto end = navigator->end_of_next_stretch();
    if (!end) return std::nullopt;
    const Vec2 to_end = *end - squirrel->position;
    const double stretch = length(to_end);
    if (stretch == 0) return std::nullopt;
    const Vec2 way = to_end / stretch;
    return Push{way, std::max((stretch - coasting) / length(RouteSquirrel::step_for(way)), 1.)};
}

double JoystickLesson::knob_reach() const {
    const Ref<Joystick> joystick = find<Joystick>();
    return joystick ? joystick->inner_radius() : 0;
}

void JoystickLesson::on_update() {
    if (started_ && !hand_) destroy();
}

void JoystickLesson::on_draw(Canvas& canvas) {
    if (!hand_) return;
    const Vec2 base = in_room(*this, from_);
    Vec2 knob = hand_->position - base;
    if (const double reach = knob_reach(); reach > 0 && length(knob) > reach) knob = knob / length(knob) * reach;
    const Look look{0, screen_zoom(*this), 0, white, hand_->alpha};
    canvas.draw(base_, base, look);
    canvas.draw(stick_, base + knob, look);
}

}  // namespace tt

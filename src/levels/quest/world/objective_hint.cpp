/*
 * Shows the child where an objective lies, as a chain of callbacks. start() either puts the hand
 * there at once or locks input and glides the camera; arrived() shows the hand and starts the look
 * timer, fly_back() returns, and back_at_squirrel() gives control back and destroys the hint.
 */
#include "levels/quest/world/objective_hint.h"

#include "core/view/camera.h"
#include "levels/quest/common/navigator.h"

namespace tt {
namespace {

constexpr double on_screen_margin = 40;
constexpr double tour_closing = 10;
constexpr double look_time = seconds(2);

}  // namespace

void ObjectiveHint::start() {
    if (!objective_.voice.empty()) play_voice(objective_.voice);
    const Ref<Camera> camera = find<Camera>();
    const Ref<QuestControl> control = find<QuestControl>();
    // The objective must have a hint point, as give_objective_hint() checks before creating the
    // hint.
    const Vec2 point = *objective_.hint_point;
    // Saved before the tour changes it, so that the way back can restore it.
    if (camera) normal_closing_ = camera->closing_share;
    if (!camera || game().view.inset(uniform(on_screen_margin)).contains(point)) {
        show_tap_hand(point);
        if (control) control->arm_joystick_hint();
        destroy();
        return;
    }
    if (room() != Room::quest_route_1 && room() != Room::quest_dungeon_1) {
        destroy();
        if (control) control->arm_objective_hint();
        return;
    }
    if (control) control->lock_input();
    camera->closing_share = tour_closing;
    camera->glide_to(point, then(&ObjectiveHint::arrived));
}

void ObjectiveHint::arrived() {
    show_tap_hand(*objective_.hint_point);
    look_timer_.start(look_time);
}

void ObjectiveHint::fly_back() {
    const Ref<Camera> camera = find<Camera>();
    const Ref<QuestSquirrel> squirrel = find<QuestSquirrel>();
    // With no camera left the final step still has to run, since it alone unlocks the input that
    // start() locked.
    if (!camera) return back_at_squirrel();
    camera->closing_share = normal_closing_;
    camera->glide_to(squirrel ? squirrel->position : camera->position, then(&ObjectiveHint::back_at_squirrel));
}

void ObjectiveHint::back_at_squirrel() {
    if (const Ref<Camera> camera = find<Camera>()) {
        camera->follow(find<QuestSquirrel>());
        camera->closing_share = normal_closing_;
    }
    if (const Ref<QuestControl> control = find<QuestControl>()) {
        control->unlock_input();
        control->arm_objective_hint();
    }
    if (const Ref<Navigator> navigator = find<Navigator>(); navigator && navigator->arrow)
        navigator->arrow->play_once();
    destroy();
}

}  // namespace tt

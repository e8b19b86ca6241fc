/*
 * Passes touches on to a level's own handlers, one press at a time, and reports how the tutorial
 * went.
 */
#include "levels/arcade/common/screen_catcher.h"

namespace tt {

ScreenCatcher::ScreenCatcher(Ref<LevelController> level) : level_(std::move(level)) { depth = corner_widget_depth + 1; }

void ScreenCatcher::on_press() {
    // This stands before the lock test because the catcher is locked during the tutorial.
    if (std::exchange(awaits_first_press_, false)) level_->report({"tutorial_success"});
    if (pressed_ || locked) return;
    pressed_ = true;
    on_finger_down();
}

void ScreenCatcher::on_global_release() {
    if (!pressed_ || locked) return;
    pressed_ = false;
    on_finger_up();
}

void ScreenCatcher::begin_tutorial() { locked = awaits_first_press_ = true; }

void ScreenCatcher::finish_tutorial() {
    locked = false;
    // A flag still set means that no press came.
    if (std::exchange(awaits_first_press_, false)) level_->report({"tutorial_fail"});
    level_->report({"tutorial_finish"});
}

}  // namespace tt

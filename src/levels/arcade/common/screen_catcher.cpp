#include "levels/arcade/common/screen_catcher.h"

namespace tt {

ScreenCatcher::ScreenCatcher(Ref<LevelController> level) : level_(std::move(level)) { depth = corner_widget_depth + 1; }

void ScreenCatcher::on_press() {
    if (std::exchange(listen, false)) level_->report({"tutorial_success"});
    if (md || lock) return;
    md = true;
    on_finger_down();
}

void ScreenCatcher::on_global_release() {
    if (!md || lock) return;
    md = false;
    on_finger_up();
}

void ScreenCatcher::begin_tutorial() { lock = listen = true; }

void ScreenCatcher::finish_tutorial() {
    lock = false;
    if (std::exchange(listen, false)) level_->report({"tutorial_fail"});
    level_->report({"tutorial_finish"});
}

}  // namespace tt

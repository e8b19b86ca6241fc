#include "shell/boot/app_services.h"

#include "core/touch/touch.h"

namespace tt {

void ResumeKeeper::on_create() {
    listen<AppResumed>([this](const AppResumed&) { after_resume(); });
}

void ResumeKeeper::after_resume() {
    if (game().view.height() > game().view.width()) setup_view(game());

    // Fingers that were lifted while the app was away are never reported.
    each<Touchable>([](Touchable& object) {
        if (!object.touch_enabled) return;
        object.then (&Touchable::on_global_release)();
        object.finger_over = false;
        object.holding_finger = Touchable::no_finger;
    });
}

}  // namespace tt

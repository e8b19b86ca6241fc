#include "shell/boot/app_services.h"

#include "core/touch/touch.h"

namespace tt {

void app_services::on_create() {
    listen<AppResumed>([this](const AppResumed&) { after_resume(); });
}

void app_services::after_resume() {
    if (game().view.height() > game().view.width()) setup_view(game());

    // Fingers that were lifted while the app was away are never reported.
    each<mtObj>([](mtObj& object) {
        if (!object.mt_enable) return;
        object.then (&mtObj::on_global_release)();
        object.mt_over = false;
        object.mt_devId_p = mtObj::no_finger;
    });
}

}  // namespace tt

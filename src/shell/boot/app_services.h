#pragma once

#include "core/actor.h"

namespace tt {

// Puts things right when the app comes back from the background.
class app_services : public Actor {
    OBJECT_TYPE(app_services, Actor);

    app_services() { persistent = true; }
    void on_create() override;

private:
    void after_resume();
};

}  // namespace tt

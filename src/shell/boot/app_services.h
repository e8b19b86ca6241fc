#pragma once

#include "core/actor.h"

namespace tt {

// Puts things right when the app comes back from the background. For a developer it also makes the tools that live
// across rooms.
class ResumeKeeper : public Actor {
    OBJECT_TYPE(ResumeKeeper, Actor, "app_services");

    ResumeKeeper() { persistent = true; }
    void on_create() override;

private:
    void after_resume();
};

}  // namespace tt

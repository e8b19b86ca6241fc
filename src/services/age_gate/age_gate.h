#pragma once

#include "core/actor.h"
#include "scene/room_script.h"

namespace tt {

// Whether the ad service has asked for the player's age.
struct AgeGate {
    enum class Stage { not_asked, asked, shown };  // shown once a run at most
    Stage stage = Stage::not_asked;
};

// Hears the ad service's questions for the whole run: it wants the age, or it has a consent value to report.
class AgeListener : public Actor {
    OBJECT_TYPE(AgeListener, Actor, "age_input_controller");

    AgeListener() { persistent = true; }
    void on_create() override;

private:
    void report_consent_once();
};

// Before the menu is built: the age screen instead, if it is due. Never on Android.
bool show_age_screen_if_due(Game& game);

// `rm_age_input`.
RoomScript age_input_room();

}  // namespace tt

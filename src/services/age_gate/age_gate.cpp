/*
 * Takes the ad service's question for an age from message to page. The listener notes the question
 * as a stage in shared state; show_age_screen_if_due later reads that stage, marks the page as
 * shown and changes the room, whose script creates the window. A consent value goes a separate
 * way: straight to the metrics, with a mark in storage.
 */
#include "services/age_gate/age_gate.h"

#include "core/metrics.h"
#include "engine/storage/ini_file.h"
#include "platform/platform.h"
#include "scene/room_change.h"
#include "services/age_gate/age_screen.h"

namespace tt {
namespace {

constexpr Vec2 window_place{512, 287};
constexpr double window_depth = -1;

}  // namespace

void AgeListener::on_create() {
    state<AgeGate>().stage = AgeGate::Stage::not_asked;
    listen<AgeRequested>([this](const AgeRequested&) {
        auto& stage = state<AgeGate>().stage;
        // Once the page was shown, a repeated question changes nothing.
        if (stage == AgeGate::Stage::not_asked) stage = AgeGate::Stage::asked;
    });
    listen<ConsentKnown>([this](const ConsentKnown&) { report_consent_once(); });
}

void AgeListener::report_consent_once() {
    IniFile file(game().storage, "consent_info");
    if (file.whole("consent", "init") == 1) return;
    metrics().send_event("ads_counter", {"consent", platform().ads->consent()});
    file.set("consent", "init", 1);
}

bool show_age_screen_if_due(Game& game) {
    auto& stage = game.state<AgeGate>().stage;
    if (stage != AgeGate::Stage::asked || game.state<Platform>().device.is_android()) return false;
    stage = AgeGate::Stage::shown;
    go_to_room_directly(game, Room::age_input);
    return true;
}

RoomScript age_input_room() {
    return {.creation_code = [](Game& game) { game.create<AgeWindow>(window_place, window_depth); }};
}

}  // namespace tt

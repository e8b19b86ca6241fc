/*
 * Keeps the frame around a level: sound and timing start before the level builds its scene in
 * `start`, both are closed when the room ends, and each report goes out under the level's name.
 */
#include "levels/common/level_controller.h"

#include "core/settings.h"
#include "scene/room_change.h"

namespace tt {

void LevelController::on_create() {
    begin_sound_session();
    state<Metrics>().start_timing();
    if (setup_.reports_entry) report({"enter"});
    if (setup_.ambient) play_sound(*setup_.ambient, {.loop = true, .gain = setup_.ambient_gain});
    // Last, so that the first voice finds the sound session open and the clock already running.
    start();
}

void LevelController::on_room_end() {
    end_sound_session();
    state<Metrics>().send_time_spent(setup_.family, setup_.name);
    if (journey().leaving_for_menu()) report({"to_map"});
}

void LevelController::on_key(std::string_view key) {
    if (key == "space" && setup_.restarts_on_space) game().rooms.restart();
}

void LevelController::report(EventWords words) const {
    words.insert(words.begin(), setup_.name);
    if (setup_.reports_run_count) words.emplace_back(state<Settings>().launch_count);
    state<Metrics>().session_pair(setup_.family, words);
}

// The room change destroys the controller, so a second call finds it gone.
void LevelController::finish() {
    if (alive()) end_level(game());
}

}  // namespace tt

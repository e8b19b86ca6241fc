/*
 * Frames a room's life: it opens the sound session and reports "enter" before the scene builds
 * itself, then closes the session and sends the time spent when the room ends.
 */
#include "levels/numbers/common/number_scene.h"

#include "scene/room_change.h"

namespace tt {

void NumberScene::on_create() {
    number_at_start_ = number();
    begin_sound_session();
    report({"enter"});
    start();
}

void NumberScene::on_room_end() {
    end_sound_session();
    if (stage_.empty()) return;
    auto& metrics = state<Metrics>();
    metrics.send_event_timer(family_, "number_" + std::to_string(number_at_start_), stage_);
    if (family_ == Family::numbers && journey().leaving_for_menu())
        metrics.number_track_event(number_at_start_, {"to_map"});
}

void NumberScene::report(EventWords words) const {
    if (stage_.empty()) return;
    if (family_ != Family::numbers) {
        words.insert(words.begin(), "number_" + std::to_string(number()));
        return state<Metrics>().session_pair(family_, words);
    }
    // A "rescue" stage sends "rescue", "enter" with the number apart; other families put
    // "number_3" first instead.
    words.insert(words.begin(), stage_);
    state<Metrics>().number_track_event(number(), std::move(words));
}

void NumberScene::go_on_to(Room next) {
    // A late callback from a scene that is gone must not change the room.
    if (alive()) change_room(game(), next, number());
}

}  // namespace tt

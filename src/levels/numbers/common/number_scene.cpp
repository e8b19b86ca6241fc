#include "levels/numbers/common/number_scene.h"

#include "scene/room_change.h"

namespace tt {

void NumberScene::on_create() {
    begin_sound_session();
    report({"enter"});
    start();
}

void NumberScene::on_room_end() {
    end_sound_session();
    if (stage_.empty()) return;
    auto& metrics = state<Metrics>();
    metrics.send_event_timer(Family::numbers, "number_" + std::to_string(number()), stage_);
    if (journey().leaving_for_menu()) metrics.number_track_event(number(), {"to_map"});
}

void NumberScene::report(EventWords words) const {
    if (stage_.empty()) return;
    words.insert(words.begin(), stage_);
    state<Metrics>().number_track_event(number(), std::move(words));
}

void NumberScene::go_on_to(Room next) {
    if (alive()) change_room(game(), next, number());
}

}  // namespace tt

#pragma once

#include <string>

#include "core/actor.h"
#include "engine/storage/save_map.h"

namespace tt {

// Lives through the whole run and watches the child go from room to room: it reports that play followed a visit to
// the shops, notes what came before the menu, and times the stages of a number.
class RoomWatcher : public Actor {
    OBJECT_TYPE(RoomWatcher, Actor, "analytics");

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;

    // A new stage within one room: "r_wash_shower", "r_wash_towel", or "r_watch_start" for the final clock.
    void begin_stage(std::string name);
    void finish_stage();
    // A screen that is looked at rather than played: "Rate_Us".
    void begin_view(std::string name);
    void end_view() { view = false; }

    std::string current_stage;
    std::string current_view;
    bool stage_completed = false;
    bool playing = false;
    bool view = false;
    int stage_seconds = 0;        // seconds in this stage
    int stage_time_band() const;  // how many of the stage timer's bounds they have passed

private:
    void note_screen();
    void note_stage();
    void report_play_after_shop();
    void count_second();
    void beat_for_run();
    void beat_for_screen();

    std::optional<SaveMap> save_;
    Room previous_room_ = Room::none;
    Room target_room_ = Room::none;

    Timer second_timer_{this, &RoomWatcher::count_second};
    Timer run_heartbeat_{this, &RoomWatcher::beat_for_run};
    Timer screen_heartbeat_{this, &RoomWatcher::beat_for_screen};
    Timer shop_exit_timer_{this, &RoomWatcher::report_play_after_shop};
};

// For scenes; they do nothing if the game was not booted and so has no `analytics`.
void analytics_begin_stage(Game& game, std::string name);
void analytics_finish_stage(Game& game);

}  // namespace tt

/*
 * Follows the player from room to room and turns that into heartbeats, a report of play after a
 * shop visit, and the name and duration of the current stage. Leaving a room records it in
 * `previous_room_` and stops the clock flags; entering the next one decides whether it is a new
 * screen, a new stage, or a continuation of the level before. Self-restarting timers do the
 * counting and the heartbeats, while scenes name finer stages through the two free functions at
 * the end. The stage fields are public state that other code can read, so the order in which they
 * are reset matters.
 */
#include "progress/analytics.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/metrics.h"
#include "core/utilities.h"
#include "progress/level_names.h"
#include "progress/shop_visit.h"
#include "progress/tracks.h"

namespace tt {

using enum Room;

namespace {

constexpr double heartbeat_interval = seconds(10);
constexpr double play_that_counts = seconds(15);
constexpr int stage_time_bounds[] = {0, 10, 20, 30, 40, 60, 90, 120, 180, 240, 300};
constexpr std::string_view final_clock = "r_watch_start";

bool is_later_stage(Room room) { return is_number_stage(room) || room == polish; }

// Rooms that belong to the level already under way. Moving into one of them keeps the screen
// heartbeat running under the level's name.
bool continues_level(Room room) {
    return is_later_stage(room) || one_of(room, map, freeze, arrival_of_10, arrival_of_20);
}

bool is_play(Room room) {
    return !one_of(room, old_furniture_shop, cafe, showroom, hub, menu, parents, numbers_intro, numbers_outro,
                   counting_intro, counting_outro);
}

bool is_voyage(Room room) { return one_of(room, retired_rescue_0, rescue_10, rescue_20); }

std::string stage_name(Room room) {
    if (room == rescue_0 || is_voyage(room)) return "r_0";
    // Relies on the enum listing `rescue_1` to `rescue_9` in one run. `rescue_3` has the
    // description "3" and so becomes "r_3".
    if (room >= rescue_1 && room <= rescue_9) return fmt::format("r_{}", level_name(room).description);
    switch (room) {
        case rescue_4: return "r_4";
        case bathroom: return "r_wash_soap";
        case iron: return "r_roll";
        case clock: return "r_watch";
        default: return "";
    }
}

// Gives nothing for a room whose row has no type, such as the ride tracks. The cafe gives
// "shp_shop_food".
std::optional<std::string> activity_name(Room room) {
    switch (room) {
        case parents: return "PK";
        case languages: return "langSel";
        case boot: return "start";
        case hub: return "hub";
        default: break;
    }
    const LevelName name = level_name(room);
    if (name.type.empty()) return std::nullopt;
    return fmt::format("{}_{}", name.type, name.description);
}

}  // namespace

void RoomWatcher::on_create() {
    persistent = true;
    save_.emplace(game().storage, "an_data").load();
    // Both flags describe the current run only, so they are cleared right after the load, whatever
    // the file held.
    save_->set("se_fo", 0);
    save_->set("se_fc", 0);
    second_timer_.start(seconds(1));
    run_heartbeat_.start(heartbeat_interval);
}

void RoomWatcher::on_room_start() {
    const bool same_screen = is_later_stage(journey().next_room) || journey().previous_room == polish;
    if (!same_screen && !level_name(room()).type.empty()) note_screen();
    second_timer_.start(seconds(1));
    // On the menu after a stage, `note_stage` is skipped: it would wipe `current_stage` and
    // `stage_completed`, which still describe the stage just left.
    const bool left_a_stage =
        stage_completed || (is_numbers_stage(previous_room_) && !stage_name(previous_room_).empty());
    if (room() != menu || !left_a_stage) note_stage();
}

void RoomWatcher::on_room_end() {
    previous_room_ = room();
    playing = view = false;
    if (continues_level(journey().next_room) || room() == polish) return;
    screen_heartbeat_.cancel();
    // A pending play report is not dropped on leaving but brought forward: the timer restarts with
    // 1 in place of the rest of its fifteen seconds.
    if (shop_exit_timer_.running()) shop_exit_timer_.start(1);
}

void RoomWatcher::note_screen() {
    auto& visit = state<ShopVisit>();
    if (visit.shop_visited && is_play(room())) shop_exit_timer_.start(play_that_counts);
    // Coming from the cafe to the menu, the note reads "menu_after_shp_shop_food".
    if (const auto activity = activity_name(journey().previous_room); activity && room() == menu) {
        visit.shop_enter_last_activity = "menu_after_" + *activity;
    }
    log_debug(game(), fmt::format("screen: {}", room_name(room())));
    // Later stages of a level don't come through here, so the heartbeat goes on naming the room in
    // which the level began.
    target_room_ = room();
    screen_heartbeat_.start(heartbeat_interval);
}

void RoomWatcher::note_stage() {
    stage_completed = false;
    current_stage = stage_name(room());
    if (one_of(room(), parents, old_parents_android, old_parents_ios)) begin_view("Parents_corner");
    if (!is_numbers_stage(room())) return;
    playing = true;
    // The voyage rooms carry on the stage "r_0", so the seconds already counted for it are kept.
    if (is_voyage(room()) || previous_room_ == retired_rescue_0) return;
    stage_seconds = 0;
    if (room() != previous_room_) save_->set("se_fo", 1);
}

void RoomWatcher::begin_stage(std::string name) {
    current_stage = std::move(name);
    stage_completed = false;
    stage_seconds = 0;
    // Other stages leave `playing` as the room set it. The final clock turns it on itself, since
    // its room may not count as a numbers stage.
    if (current_stage == final_clock) playing = true;
}

// Any finished stage sets "se_fc", but only the final clock completes the number. "lt_end" is
// written the first time and then left alone.
void RoomWatcher::finish_stage() {
    save_->set("se_fc", 1);
    if (current_stage != final_clock) return;
    stage_completed = true;
    if (!save_->has("lt_end")) save_->store("lt_end", 1);
}

// A view shares `stage_seconds` with the stages, so opening one restarts the count and the time of
// the stage before it is lost.
void RoomWatcher::begin_view(std::string name) {
    current_view = std::move(name);
    view = true;
    playing = false;
    stage_seconds = 0;
}

int RoomWatcher::stage_time_band() const {
    // Counts the bounds strictly below the time: 0 seconds give band 0, 1 to 10 give 1, 11 give 2,
    // and anything over 300 gives 11. The bounds must stay in ascending order for the binary
    // search.
    return std::ranges::lower_bound(stage_time_bounds, stage_seconds) - std::begin(stage_time_bounds);
}

void RoomWatcher::count_second() {
    if (playing || view) ++stage_seconds;
    // The timer is started anew even while nothing is being counted, so that counting resumes once
    // `playing` or `view` is set again.
    second_timer_.start(seconds(1));
}

void RoomWatcher::report_play_after_shop() {
    auto& visit = state<ShopVisit>();
    state<Metrics>().send_prefixed("shop_enter_" + visit.shop_enter_source,
                                   {"exit", fmt::format("visit_shop_{:d}", visit.shop_visited), "do_play"});
    // Cleared after the message has used it, so that one shop visit yields one report.
    visit.shop_visited = false;
}

void RoomWatcher::beat_for_run() {
    state<Metrics>().send_event(Metrics::heartbeat, {"total"});
    run_heartbeat_.start(heartbeat_interval);
}

void RoomWatcher::beat_for_screen() {
    const LevelName name = level_name(target_room_);
    state<Metrics>().send_event(Metrics::heartbeat, {fmt::format("level_<{}>_<{}>", name.type, name.description)});
    screen_heartbeat_.start(heartbeat_interval);
}

void analytics_begin_stage(Game& game, std::string name) {
    if (const auto watcher = game.find<RoomWatcher>()) watcher->begin_stage(std::move(name));
}

void analytics_finish_stage(Game& game) {
    if (const auto watcher = game.find<RoomWatcher>()) watcher->finish_stage();
}

}  // namespace tt

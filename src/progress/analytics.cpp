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
constexpr int rt_val[] = {0, 10, 20, 30, 40, 60, 90, 120, 180, 240, 300};
constexpr std::string_view final_clock = "r_watch_start";

bool is_later_stage(Room room) { return is_number_stage(room) || room == polish; }

bool continues_level(Room room) {
    return is_later_stage(room) || one_of(room, map, freeze, arrival_of_10, arrival_of_20);
}

bool is_play(Room room) {
    return !one_of(room, old_furniture_shop, cafe, showroom, hub, menu, parents, numbers_intro, numbers_outro,
                   counting_intro, counting_outro);
}

// The rescue scenes, the arrivals and the stages after them; the lake of number 4 is not timed.
bool is_timed(Room room) { return room >= rescue_0 && room <= polish; }

bool is_voyage(Room room) { return one_of(room, retired_rescue_0, rescue_10, rescue_20); }

std::string stage_name(Room room) {
    if (room == rescue_0 || is_voyage(room)) return "r_0";
    if (room >= rescue_1 && room <= rescue_9) return fmt::format("r_{}", level_name(room).description);
    switch (room) {
        case rescue_4: return "r_4";
        case bathroom: return "r_wash_soap";
        case iron: return "r_roll";
        case clock: return "r_watch";
        default: return "";
    }
}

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

void analytics::on_create() {
    persistent = true;
    ans_.emplace(game().storage, "an_data").load();
    ans_->set("se_fo", 0);
    ans_->set("se_fc", 0);
    second_timer_.start(seconds(1));
    run_heartbeat_.start(heartbeat_interval);
}

void analytics::on_room_start() {
    const bool same_screen = is_later_stage(journey().next_room) || journey().previous_room == polish;
    if (!same_screen && !level_name(room()).type.empty()) note_screen();
    second_timer_.start(seconds(1));
    const bool left_a_stage = e_compl || (is_timed(pre_room_) && !stage_name(pre_room_).empty());
    if (room() != menu || !left_a_stage) note_stage();
}

void analytics::on_room_end() {
    pre_room_ = room();
    playing = view = false;
    if (continues_level(journey().next_room) || room() == polish) return;
    screen_heartbeat_.cancel();
    if (shop_exit_timer_.running()) shop_exit_timer_.start(1);
}

void analytics::note_screen() {
    auto& visit = state<ShopVisit>();
    if (visit.shop_visited && is_play(room())) shop_exit_timer_.start(play_that_counts);
    if (const auto activity = activity_name(journey().previous_room); activity && room() == menu) {
        visit.shop_enter_last_activity = "menu_after_" + *activity;
    }
    log_debug(game(), fmt::format("screen: {}", room_name(room())));
    target_room_ = room();
    screen_heartbeat_.start(heartbeat_interval);
}

void analytics::note_stage() {
    e_compl = false;
    r_name = stage_name(room());
    if (one_of(room(), parents, old_parents_android, old_parents_ios)) begin_view("Parents_corner");
    if (!is_timed(room())) return;
    playing = true;
    if (is_voyage(room()) || pre_room_ == retired_rescue_0) return;
    r_timer = 0;
    if (room() != pre_room_) ans_->set("se_fo", 1);
}

void analytics::begin_stage(std::string name) {
    r_name = std::move(name);
    e_compl = false;
    r_timer = 0;
    if (r_name == final_clock) playing = true;
}

void analytics::finish_stage() {
    ans_->set("se_fc", 1);
    if (r_name != final_clock) return;
    e_compl = true;
    if (!ans_->has("lt_end")) ans_->store("lt_end", 1);
}

void analytics::begin_view(std::string name) {
    v_name = std::move(name);
    view = true;
    playing = false;
    r_timer = 0;
}

int analytics::rt_ind() const { return std::ranges::lower_bound(rt_val, r_timer) - std::begin(rt_val); }

void analytics::count_second() {
    if (playing || view) ++r_timer;
    second_timer_.start(seconds(1));
}

void analytics::report_play_after_shop() {
    auto& visit = state<ShopVisit>();
    state<Metrics>().send_prefixed("shop_enter_" + visit.shop_enter_source,
                                   {"exit", fmt::format("visit_shop_{:d}", visit.shop_visited), "do_play"});
    visit.shop_visited = false;
}

void analytics::beat_for_run() {
    state<Metrics>().send_event(Metrics::heartbeat, {"total"});
    run_heartbeat_.start(heartbeat_interval);
}

void analytics::beat_for_screen() {
    const LevelName name = level_name(target_room_);
    state<Metrics>().send_event(Metrics::heartbeat, {fmt::format("level_<{}>_<{}>", name.type, name.description)});
    screen_heartbeat_.start(heartbeat_interval);
}

void analytics_begin_stage(Game& game, std::string name) {
    if (const auto watcher = game.find<analytics>()) watcher->begin_stage(std::move(name));
}

void analytics_finish_stage(Game& game) {
    if (const auto watcher = game.find<analytics>()) watcher->finish_stage();
}

}  // namespace tt

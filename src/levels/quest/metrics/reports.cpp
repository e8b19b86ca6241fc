/*
 * Turns the child's progress through the quest into analytics events. The object outlives room
 * changes, so on_room_start() connects it again to each room's squirrel, joystick and areas, while
 * QuestControl calls it directly about hints, demonstrations and the route's end. Route 1 adds
 * timers that sample the squirrel's x and start themselves again until a goal is reached, and
 * areas where a blocked step is reported. The hint counts, the key flag and end_of_route carry
 * over between rooms and shape the wording of later events.
 */
#include "levels/quest/metrics/reports.h"

#include "core/sound/voices.h"
#include "levels/quest/hero/joystick.h"
#include "levels/quest/hero/quest_box.h"
#include "levels/quest/hero/squirrel.h"
#include "levels/quest/world/objective_hint.h"
#include "levels/quest/world/world_objects.h"

namespace tt {
namespace {

constexpr std::string_view level_name = "numbers_hidden_nuts";
constexpr double check_period = 5;
constexpr double tap_area_scale_x = 2.5;
constexpr double tap_area_scale_y = 1.5;

// Route 1's points, on its layout and on its dungeon's.
constexpr Vec2 lever_stand_in{2048, 512};
// Stands in for the squirrel's start when she is not found, as lever_stand_in does for the lever.
constexpr double squirrel_stand_in_x = 512;
constexpr double lever_view_margin = 50;
constexpr double bridge_start_x = 2030;
// Lies 100 short of bridge_start_x, so hovering about the bridge's edge does not count as going
// back.
constexpr double back_from_bridge_x = 1930;
constexpr double bridge_crossed_x = 2230;
constexpr double first_key_line_x = 2800;
constexpr double second_key_line_x = 3040;
constexpr double chest_half_way_x = 3353;
constexpr double stage_line_x = 2145;
constexpr Rect back_over_bridge{2150, 400, 2222, 515};
constexpr Rect back_to_labyrinth_start{1615, 500, 1660, 640};
constexpr Rect back_from_chest{2550, 3130, 2950, 3220};
constexpr Rect chest_half_border{3300, 3180, 3370, 3440};
constexpr Vec2 before_chest_spot{2760, 3071};

bool is_quest_room(Room room) {
    return room == Room::quest_route_1 || room == Room::quest_route_2 || room == Room::quest_dungeon_1 ||
           room == Room::quest_dungeon_2;
}

// Wraps the owner's callback as a plain function for the signals. A pointer to a virtual method
// still dispatches, so connecting &QuestAnalytics::on_wall_touched reaches RouteOneAnalytics's
// override.
template <class Owner>
std::function<void()> calling(Owner& owner, void (Owner::*method)()) {
    return [callback = owner.then(method)] { callback(); };
}

}  // namespace

void QuestAnalytics::on_create() {
    // Needed to survive the change of rooms between route and dungeon; on_room_end() destroys the
    // object once it is no longer wanted.
    persistent = true;
    send({"1_enter"});
    send({"enter_source", metrics().level_enter_source});
}

void QuestAnalytics::send(EventWords words) const {
    // The words are taken by value, so the count is added to this call's own list.
    words.emplace_back(settings().launch_count);
    metrics().level_pair(level_name, words);
}

bool QuestAnalytics::in_route() const { return room() == Room::quest_route_1 || room() == Room::quest_route_2; }
bool QuestAnalytics::in_dungeon() const { return room() == Room::quest_dungeon_1 || room() == Room::quest_dungeon_2; }

void QuestAnalytics::on_room_start() {
    // Worked out anew for every room, so turn lines, which are in dungeon coordinates, are not
    // tested on the route.
    checking_turns_ = in_dungeon();
    if (in_dungeon()) {
        // Armed again, so the first press in the dungeon is reported even though the route's first
        // press was too.
        first_move_ = true;
        send({"labirinth", "1_enter"});
    }
    listen_to_room();
}

// Signals belong to the room's own objects, so this must run for each room. Whatever the room
// lacks is skipped.
void QuestAnalytics::listen_to_room() {
    if (const auto squirrel = find<RouteSquirrel>()) {
        squirrel->touched_wall.connect(calling(*this, &QuestAnalytics::on_wall_touched));
    }
    if (const auto joystick = find<Joystick>()) joystick->pressed.connect(calling(*this, &QuestAnalytics::first_move));
    each<JoystickArea>([&](JoystickArea& area) {
        // A lambda rather than calling(), which takes only non-const methods, while
        // tapped_locked_area() is const.
        area.tapped_while_locked.connect([callback = then([this] { tapped_locked_area(); })] { callback(); });
    });
}

void QuestAnalytics::on_room_end() {
    const Room next = journey().next_room;
    // The prefix tells where the child gave up: the dungeon first, then the chest's part of the
    // route once end_of_route is set, and no prefix for the way there.
    if (next == Room::way_to_menu) {
        if (in_dungeon()) {
            send({"labirinth", "103_main_menu_tap"});
        } else if (end_of_route) {
            send({"nut_chest", "103_main_menu_tap"});
        } else {
            send({"103_main_menu_tap"});
        }
    } else if (next == Room::end_of_level) {
        send({"nut_chest", "103_exit_success"});
    }
    // Moving between route and dungeon keeps the counts; any other room ends the object.
    if (!is_quest_room(next)) destroy();
}

void QuestAnalytics::joystick_demonstrated() {
    // Every demonstration is counted but only the first is sent. The count goes into
    // on_first_move(): after two demonstrations it reports joystick_hint_2.
    if (demonstrations_++ == 0) send({"2_joystick_appeared"});
}

void QuestAnalytics::first_move() {
    // The exchange disarms the flag as it reads it, so later presses in the same room return here.
    if (!std::exchange(first_move_, false)) return;
    on_first_move();
}

void QuestAnalytics::on_first_move() {
    if (in_dungeon()) {
        send({"labirinth", "2_start_moving"});
    } else {
        send({"3_start_moving", "joystick_hint_" + std::to_string(demonstrations_)});
    }
}

void QuestAnalytics::tapped_locked_area() const { send({"0_tap_joystick_not_appeared", exists<Voice>() ? "1" : "0"}); }

void QuestAnalytics::key_collected() {
    // Latches the flag before anything is sent, so a second call does nothing. The flag also picks
    // the wording of later reports through key_reported().
    if (std::exchange(key_reported_, true)) return;
    send({"11_key_collected", "key_hint_" + std::to_string(hints_for(key))});
    on_key_collected();
}

void QuestAnalytics::lock_opened() { send({"15_lock_opened", "lock_hint_" + std::to_string(hints_for(lock))}); }

void QuestAnalytics::objective_hint_given(int objective) {
    // Indexes outside the five counters are ignored. Slots 0, 1 and 2 are read back as lever, key
    // and lock, so route 1's chain of objectives must keep that order.
    if (objective >= 0 && objective < static_cast<int>(objective_helps_.size())) ++objective_helps_[objective];
}

void QuestAnalytics::labyrinth_left() { send({"labirinth", "103_exit_success"}); }

void QuestAnalytics::on_end_update() {
    if (checking_turns_) check_turns();
}

// Crossing a line forward tells that the turn was passed, back that it was passed back, and forward again again.
void QuestAnalytics::check_turns() {
    const auto squirrel = find<RouteSquirrel>();
    // Without steering there is no direction to compare with a line's wanted one, so the frame is
    // skipped.
    if (!squirrel || squirrel->steering() == Vec2{}) return;
    const Vec2 now = squirrel->position;
    const Vec2 before = squirrel->previous_position;
    for (TurnLine& line : turn_lines) {
        const double along = line.across_x ? squirrel->steering().x : squirrel->steering().y;
        // Only movement toward the awaited side counts; this also drops steps with no component
        // along the line's axis.
        if (sign(along) != sign(line.wanted)) continue;
        const double other = line.across_x ? now.y : now.x;
        const double from = line.across_x ? before.x : before.y;
        const double to = line.across_x ? now.x : now.y;
        // A step that ends on the line crosses it; one that starts there crossed it the frame before.
        const bool crossed = (from < line.at && line.at <= to) || (to <= line.at && line.at < from);
        // For the first line of route 1, at y 680 with a span of x 505 to 650, a step from y 676
        // to 681 at x 600 crosses: 676 < 680 <= 681. The same step at x 700 is outside the span.
        if (other < line.from || other > line.to || !crossed) continue;
        if (line.wanted == line.first) {
            send({"labirinth", "4_turn_" + std::to_string(line.number) + "_passed"});
        } else {
            metrics().level_pair(level_name, {"labirinth", "5_turn_passed_back", line.number});
        }
        // Flipping the wanted direction makes the reports alternate: after turn 1 is passed
        // downward, only an upward crossing counts next.
        line.wanted = -line.wanted;
    }
}

void RouteOneAnalytics::on_create() {
    Base::on_create();
    const auto lever = find<Lever>();
    const auto squirrel = find<RouteSquirrel>();
    half_way_to_lever_x_ = ((squirrel ? squirrel->start_position.x : squirrel_stand_in_x) +
                            (lever ? lever->position.x : lever_stand_in.x)) /
                           2;
    half_road_timer_.start(seconds(1));
    lever_view_timer_.start(seconds(1));
    // key_reported() is read when the report fires, not here, so the wording follows the state at
    // that moment.
    report_when_blocked(true, back_over_bridge, [this] {
        send({"14_to_previous_location", key_reported() ? "after_key" : "before_key"});
    });
    turn_lines = {
        {false, 680, 505, 650, 1, 1, 1}, {true, 660, 1140, 1290, 1, 2, 1}, {false, 1310, 1140, 1290, 1, 3, 1}};
}

void RouteOneAnalytics::report_when_blocked(bool sideways, const Rect& area, std::function<void()> report) {
    // The check is stored on the squirrel of the current room, so it has to be registered again
    // wherever a new one appears. With no squirrel nothing is registered.
    const auto squirrel = find<RouteSquirrel>();
    if (!squirrel) return;
    squirrel->reports_blocked_paths = true;
    (sideways ? squirrel->sideways_checks : squirrel->upright_checks)
        .push_back({area, [callback = then(std::move(report))] { callback(); }});
}

void RouteOneAnalytics::on_room_start() {
    Base::on_room_start();
    if (room() == Room::quest_dungeon_1) {
        report_when_blocked(true, back_to_labyrinth_start, [this] { send({"labirinth", "3_to_previous_location"}); });
    } else if (room() == Room::quest_route_1 && end_of_route) {
        stage_ = "after_labirinth";
        chest_area_timer_.start(seconds(1));
        report_when_blocked(false, back_from_chest, [this] { send({"nut_chest", "2_to_previous_location"}); });
        report_when_blocked(false, chest_half_border, [this] { send({"nut_chest", "5_to_half_border"}); });
        const auto spot = create<MetricsTapArea>(before_chest_spot, 0, then([this] {
                                                     send({"nut_chest", "3_tap_to_previous_location"});
                                                 }));
        spot->scale = Vec2{tap_area_scale_x, tap_area_scale_y} * quest_box_side;
    }
}

void RouteOneAnalytics::on_update() {
    // After the dungeon the stage stays "after_labirinth", whatever her x.
    if (room() != Room::quest_route_1 || end_of_route) return;
    stage_ = squirrel_x() <= stage_line_x ? "before_bridge" : "after_bridge";
}

double RouteOneAnalytics::squirrel_x() const {
    const auto squirrel = find<RouteSquirrel>();
    // A missing squirrel reads as 0, left of every line tested here, so the watches keep waiting
    // instead of reporting.
    return squirrel ? squirrel->position.x : 0;
}

void RouteOneAnalytics::on_first_move() {
    Base::on_first_move();
    // A second event, sent only if a lever hint had already been given before she first moved.
    if (in_route() && hints_for(lever) > 0) send({"3_start_moving", "lever_hint_" + std::to_string(hints_for(lever))});
}

void RouteOneAnalytics::on_wall_touched() {
    if (room() != Room::quest_dungeon_1) send({"to_borders", stage_});
}

void RouteOneAnalytics::first_prompt_done() { send({"4_lever_hint_appeared"}); }

void RouteOneAnalytics::lever_pulled() {
    send({"7_lever_pushed"});
    // The bridge and key watches begin only with the lever; from then on each keeps itself going.
    bridge_timer_.start(10);
    key_passes_timer_.start(11);
}

void RouteOneAnalytics::on_key_collected() {
    // Says that the second key line had been passed before the key was taken.
    if (key_2_passed_) send({"13_key_collected_2_passed"});
}

void RouteOneAnalytics::route_ended() {
    Base::route_ended();
    send({"nut_chest", "1_enter"});
}

void RouteOneAnalytics::chest_found() { send({"nut_chest", "6_nut_chest_found"}); }

void RouteOneAnalytics::check_half_of_road() {
    if (squirrel_x() < half_way_to_lever_x_) {
        half_road_timer_.start(seconds(1));
        return;
    }
    send({"5_half_of_road"});
}

// Seen once it is well inside the view, and not while a hint flies the camera to it.
void RouteOneAnalytics::check_lever_in_view() {
    const auto found = find<Lever>();
    const Vec2 at = found ? found->position : lever_stand_in;
    // The margin of 50 on each side means a lever 30 inside the view's edge does not count yet.
    if (!exists<ObjectiveHint>() && game().view.inset({lever_view_margin, lever_view_margin}).contains(at)) {
        send({"6_lever_appeared", "lever_hint_" + std::to_string(hints_for(lever))});
        return;
    }
    lever_view_timer_.start(check_period);
}

void RouteOneAnalytics::check_bridge() {
    const double x = squirrel_x();
    // Remembers that the bridge was reached. With x sampled at 2040 and then 1920, the way back is
    // reported once; a later 2240 reports the crossing and ends the watch. Moves between two
    // samples go unseen.
    if (x >= bridge_start_x) on_bridge_ = true;
    if (on_bridge_ && x <= back_from_bridge_x && !std::exchange(back_from_bridge_sent_, true)) {
        send({"8_back_from_bridge"});
    }
    if (x >= bridge_crossed_x) {
        send({"9_bridge_crossed"});
        return;
    }
    bridge_timer_.start(check_period);
}

void RouteOneAnalytics::check_key_passes() {
    const double x = squirrel_x();
    // Both lines may be reported in one check: a sample at 2700 followed by one at 3050 sends
    // 10_key_1_passed and then 12_key_2_passed.
    if (x >= first_key_line_x && !std::exchange(key_1_passed_, true)) send({"10_key_1_passed"});
    if (x >= second_key_line_x) {
        key_2_passed_ = true;
        send({"12_key_2_passed", key_reported() ? "1" : "0"});
        return;
    }
    key_passes_timer_.start(check_period);
}

void RouteOneAnalytics::check_chest_area() {
    if (squirrel_x() < chest_half_way_x) {
        chest_area_timer_.start(check_period);
        return;
    }
    send({"nut_chest", "4_half_of_road"});
}

void MetricsTapArea::on_create() {
    set_sprite(picture(Picture::touch_zone));
    visible = false;
}

void MetricsTapArea::on_draw(Canvas& canvas) {
    if (game().developer_aids()) draw_outline_box(canvas);
}

}  // namespace tt

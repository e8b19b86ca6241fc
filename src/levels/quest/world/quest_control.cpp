/*
 * Runs the quest's rooms: builds the squirrel, controls and navigator, chooses a chain of
 * objectives by room and by where the child came from, and paces the hints. next_objective() moves
 * along the chain and aims the navigator, and two timers bring the joystick and objective hints,
 * each starting again after it has run. Input is locked during the tutorial's opening, camera
 * tours and the chest's finding. Progress is passed on to the QuestReports object, which may be
 * absent, so every call to it is guarded.
 */
#include "levels/quest/common/quest_control.h"

#include "core/view/camera.h"
#include "levels/quest/common/collision_grid.h"
#include "levels/quest/common/navigator.h"
#include "levels/quest/hero/items.h"
#include "levels/quest/world/objective_hint.h"
#include "levels/quest/world/world_objects.h"
#include "progress/progress.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr Vec2 world_size{4096, 3584};
constexpr Vec2 first_view{512, 256};
constexpr double camera_width = 1024;

constexpr Vec2 joystick_place{150, 400};
constexpr double joystick_depth = -99;
constexpr double area_depth = -90;
constexpr double squirrel_depth = -1;
constexpr double navigator_depth = -10;
constexpr double inventory_x = 810;
constexpr double inventory_drop = 28;

constexpr Vec2 demonstration_place{100, 412};
constexpr double demonstration_depth = -100;
constexpr double demonstration_reach = 25;
constexpr double first_demonstration_reach = 25;

// Longer than help_timer by three seconds.
constexpr double joystick_hint_delay = help_timer + seconds(3);
constexpr double objective_hint_period = seconds(30);
// The short delay used when an objective hint falls due while the joystick demonstration is
// showing.
constexpr double objective_hint_wait = seconds(3);
constexpr int joystick_use_for_first_prompt = 60;
constexpr int first_voice_pause = 15;

// Written by finish() and read by set_up_route_1(), so the tutorial returns until the quest has
// once been finished.
constexpr const char* tutorial_passed_key = "rogalik_tutorial_passed";

// The things of each route stand on its map. From each the arrow leads to its cell, or here to the one below: route
// 1's lock stands in the rock. The hands point a little beside the key and the chest.
constexpr Cell no_cell{0, 0};
constexpr Cell below_the_lock{0, 1};
constexpr Vec2 key_hint_offset{-19, 0};
constexpr Vec2 chest_hint_offset{-19, -28};

bool in_dungeon(Room room) { return room == Room::quest_dungeon_1 || room == Room::quest_dungeon_2; }

}  // namespace

// Makes an actor from its registered type name. An unknown name, or a type that is not an Actor,
// logs a fault and gives an empty Ref, so callers must test the result before using it.
Ref<Actor> QuestControl::create_named_actor(std::string_view name, Vec2 at, double at_depth) const {
    const ObjectType* type = ObjectType::find(name);
    std::unique_ptr<Instance> made = type != nullptr ? type->make() : nullptr;
    auto* actor = dynamic_cast<Actor*>(made.get());
    if (actor == nullptr) {
        game().log.fault(std::string("the quest lacks ") + std::string(name));
        return {};
    }
    (void)made.release();
    // By now `made` has given up ownership. If it still held the pointer, the instance would have
    // two owners and be deleted twice.
    game().world.add(std::unique_ptr<Instance>(actor), at, at_depth);
    return Ref<Actor>(actor);
}

void QuestControl::on_create() {
    start_sound();
    create_camera(first_view, Rect::at({}, world_size));
    // Comes before the route's own set-up, which looks up the squirrel, camera and navigator to
    // place and aim them.
    set_up();
    const Room from = journey().previous_room;
    // Route rooms serve both the way out and the way back, so the previous room decides first.
    if (in_dungeon(from)) {
        set_up_return();
    } else if (room() == Room::quest_route_2) {
        set_up_route_2();
    } else {
        set_up_route_1();
    }
    // Needs the chain that the set-up above has filled; it picks the first objective and aims the
    // navigator at it.
    next_objective();
    create_zones();
    arm_joystick_hint();
    // The joystick parts exist by now, so all of them get locked. teach_walking() unlocks them
    // once the first voice has ended.
    if (tutorial_) lock_input();
    game().set_developer_aids(false);  // the quest starts without the developers' aids and keys
    update_developer_aids();
}

void QuestControl::start_sound() {
    begin_sound_session();
    play_sound(Streamed::quest_meadow, {.loop = true, .use_session = true});
}

void QuestControl::create_camera(Vec2 at, const Rect& borders) {
    start_camera(game(), at, {.width = camera_width, .borders = borders});
}

void QuestControl::set_up() {
    // Only a provisional place: each route's set-up then moves her to its own spot.
    const auto squirrel = create_named<QuestSquirrel>("rogalik_squirrel", spot("made_at"), squirrel_depth);
    if (const Ref<Camera> camera = find<Camera>(); camera && squirrel) camera->follow(squirrel);
    create_input();
    create_navigator();
}

void QuestControl::create_input() {
    create_named_actor("rogalik_joystick", joystick_place, joystick_depth);
    create_named_actor("rogalik_joystick_area", {210, 295}, area_depth);
    // Measured from the view's right edge, so it follows the screen's width: with view_x2 at 1024
    // it stands at x 814.
    create_named_actor("rogalik_joystick_area", {fit().view_x2 - 210, 280}, area_depth);
    create_named_actor("rogalik_inventory", {inventory_x, fit().view_y + inventory_drop}, joystick_depth);
}

Ref<Navigator> QuestControl::create_navigator() {
    const auto navigator = create<Navigator>(first_view, navigator_depth);
    navigator->rebuild();
    return navigator;
}

void QuestControl::place_squirrel(Vec2 at) {
    if (const Ref<QuestSquirrel> squirrel = find<QuestSquirrel>()) squirrel->place_at(at);
    if (const Ref<Camera> camera = find<Camera>()) {
        // Position and target are set together, so the camera has no distance left to travel after
        // the squirrel is moved.
        camera->position = camera->reachable(at, camera->current_width);
        camera->target = camera->position;
    }
}

void QuestControl::set_up_route_1() {
    place_squirrel(spot("start"));
    // The order lever, key, lock must match QuestAnalytics::Objective, since hints are reported by
    // index and counted by it.
    set_objectives({objective_at(find<Lever>().get(), {}, Vec2{}, "g_roguelike_train_3"),
                    objective_at(find<QuestKey>().get(), {}, key_hint_offset, "g_roguelike_train_4"),
                    objective_at(find<DungeonEntrance>().get(), below_the_lock, Vec2{}, "g_roguelike_quest_7")});
    // Only the lever's and the key's cells are added; the third target is already the cell below
    // its entrance.
    open_for_search({objectives_[0].target, objectives_[1].target});
    // The reports object persists between rooms, so one is created only when none is alive.
    if (!reports()) create_named_actor("rogalik_metrics_route_1", {-100, -100}, 0);
    tutorial_ = !state<Progress>().game_file.has(tutorial_passed_key);
    first_prompt_pending_ = true;
    if (tutorial_) start_tutorial();
}

// The bear's arrow points at honey until he has had three pots; the route has no hints of its own.
void QuestControl::set_up_route_2() {
    place_squirrel(spot("start"));
    const Ref<Bear> bear = find<Bear>();
    // The first entry has no cell, hint point or voice. None of the four has a hint point, so
    // give_objective_hint() never starts an ObjectiveHint for them.
    set_objectives({{no_cell, {}, ""},
                    {bear ? bear->my_tile_pos() : no_cell, {}, ""},
                    objective_at(find<QuestKey>().get(), {}, std::nullopt, ""),
                    objective_at(find<DungeonEntrance>().get(), {}, std::nullopt, "")});
    open_for_search({objectives_[1].target, objectives_[2].target});
}

// Back from the dungeon only the chest is left to find: the things of the way there are gone.
void QuestControl::set_up_return() {
    destroy_all<Lever>();
    destroy_all<Bridge>();
    destroy_all<Cave>();
    destroy_all<CaveStone>();
    destroy_all<CaveSpider>();
    destroy_all<QuestItem>();
    destroy_all<DungeonEntrance>();
    destroy_all<Bear>();
    place_squirrel(spot("back_from_the_dungeon"));
    set_objectives({objective_at(find<NutChest>().get(), {}, chest_hint_offset, "")});
    open_for_search({objectives_[0].target});
    play_voice("g_roguelike_quest_11");
    // The report made on the way out, if still alive, switches to the chest's part here.
    if (const Ref<QuestReports> report = reports()) report->route_ended();
    // Keeps on_create() from locking the input, as no lesson follows that would unlock it.
    tutorial_ = false;
}

// Builds an objective from a thing on the map. `step` moves the target cell: an entrance in cell
// (16, 4) with step (0, 1) gives (16, 5). A zero hint offset points at the thing itself, while no
// offset means no hint point at all.
Objective QuestControl::objective_at(const Instance* thing, Cell step, std::optional<Vec2> hint_offset,
                                     std::string voice) const {
    if (thing == nullptr) {
        game().log.warning("the quest's map lacks a thing that its route leads to");
        // A missing thing still yields an entry, with its voice, so the chain keeps its length and
        // order.
        return {no_cell, std::nullopt, std::move(voice)};
    }
    const Cell at = cell_of(thing->position);
    std::optional<Vec2> hint;
    if (hint_offset) hint = thing->position + *hint_offset;
    return {{at.column + step.column, at.row + step.row}, hint, std::move(voice)};
}

void QuestControl::open_for_search(const std::vector<Cell>& cells) {
    const Ref<Navigator> navigator = find<Navigator>();
    if (!navigator) return;
    // Added to the cells already there rather than replacing them, and followed by a rebuild so
    // that the navigator takes them in.
    navigator->additional_tiles.insert(navigator->additional_tiles.end(), cells.begin(), cells.end());
    navigator->rebuild();
}

void QuestControl::create_zones() {
    int number = 0;
    for (const OneWayZone& zone : zones()) {
        const auto switcher = create<CollisionSwitcher>(zone.at, 0, zone.closes, 1);
        switcher->scale = zone.scale;
        // Switchers are numbered in the map's order of zones, the same numbering that on_key()
        // logs.
        switcher->ind = number++;
        switcher->arm();
    }
}

Vec2 QuestControl::spot(std::string_view name) const {
    if (const std::optional<Vec2> at = optional_spot(name)) return *at;
    game().log.warning("the quest's map lacks the spot " + std::string(name));
    // A missing spot is only warned about; the caller goes on with a default position.
    return {};
}

std::optional<Vec2> QuestControl::optional_spot(std::string_view name) const {
    const TileMap* map = game().rooms.map();
    return map != nullptr ? map->spot(name) : std::nullopt;
}

const std::vector<OneWayZone>& QuestControl::zones() const {
    // Static because the function returns a reference, which must stay valid when there is no map.
    static const std::vector<OneWayZone> none;
    const TileMap* map = game().rooms.map();
    return map != nullptr ? map->zones() : none;
}

void QuestControl::set_objectives(std::vector<Objective> chain, int current) {
    objectives_ = std::move(chain);
    // next_objective() adds one before using the index, so `current` names the place before the
    // objective that comes next.
    objective_index_ = current;
}

void QuestControl::chest_found() {
    // Set first, so a hint timer that still fires finds it and returns without starting itself
    // again.
    chest_opened_ = true;
    stop_hints();
    cancel_objective_hint();
    lock_input();
}

Ref<QuestReports> QuestControl::reports() const { return find<QuestReports>(); }

const Objective* QuestControl::current_objective() const {
    if (objectives_.empty() || objective_index_ < 0) return nullptr;
    // An index past the end gives the last objective: with three entries, 5 is read as 2. An empty
    // chain or a negative index gives null.
    return &objectives_[static_cast<std::size_t>(std::min(objective_index_, static_cast<int>(objectives_.size()) - 1))];
}

void QuestControl::next_objective() {
    if (objectives_.empty()) return;
    // Stops at the end: with three objectives, index 2 stays 2 and the last one is aimed at again.
    objective_index_ = std::clamp(objective_index_ + 1, 0, static_cast<int>(objectives_.size()) - 1);
    if (const Ref<Navigator> navigator = find<Navigator>()) {
        // current_objective() cannot be null here, as the chain is not empty and the index has
        // just been clamped.
        navigator->target_tile = current_objective()->target;
        navigator->adjust_direction = true;
    }
    arm_objective_hint();
}

void QuestControl::lock_input() {
    each<JoystickPart>([](JoystickPart& part) { part.lock(); });
    stop_hints();
    guide_arrow_off(type().name());
}

void QuestControl::unlock_input() {
    each<JoystickPart>([](JoystickPart& part) { part.unlock(); });
    // lock_input() switched the arrow off, so the navigator is asked to work out its direction
    // again.
    if (const Ref<Navigator> navigator = find<Navigator>()) navigator->adjust_direction = true;
    arm_joystick_hint();
}

void QuestControl::guide_arrow_off(std::string_view caller) {
    logging(game(), LogLevel::debug, "turning off routing, object, called : " + std::string(caller));
    if (const Ref<Navigator> navigator = find<Navigator>()) navigator->switch_arrow_off();
}

void QuestControl::speak_objective() {
    const Objective* objective = current_objective();
    if (objective == nullptr || objective->voice.empty()) {
        // An objective without a voice silences the one being spoken, which might belong to an
        // earlier objective.
        stop_voice();
        return;
    }
    play_voice(objective->voice);
}

void QuestControl::arm_joystick_hint() { idle_hint_timer.start(joystick_hint_delay); }

void QuestControl::arm_objective_hint() { objective_hint_timer_.start(objective_hint_period); }

bool QuestControl::joystick_is_free() const {
    // Only areas count: one that is held or takes no touches makes the answer false. With no areas
    // at all the joystick is free.
    bool free = true;
    each<JoystickPart>([&](const JoystickPart& part) {
        if (part.is_area() && (!part.takes_touches() || part.held())) free = false;
    });
    return free;
}

bool QuestControl::demonstration_is_showing() const { return exists<JoystickDemonstration>(); }

void QuestControl::show_joystick_demonstration(double reach) {
    const auto hand = create_named<JoystickDemonstration>("rogalik_joy_help", demonstration_place, demonstration_depth);
    // The hand starts at (100, 412) and a reach of 25 takes it to (125, 412).
    if (hand) hand->start(demonstration_place, demonstration_place + Vec2{reach, 0});
    if (const Ref<QuestReports> report = reports()) report->joystick_demonstrated();
}

void QuestControl::give_joystick_hint() {
    // Returns without arming the timer, which ends the joystick hints for good.
    if (chest_opened_) return;
    if (!exists<ObjectiveHint>() && joystick_is_free()) {
        show_joystick_demonstration(demonstration_reach);
        // Passes the last number as the one to leave out, so that the same encouragement is not
        // played twice running. A result of 3 gives gc_inspiration_13.
        previous_inspiration = random().between_except(0, inspirations - 1, previous_inspiration);
        play_voice("gc_inspiration_1" + std::to_string(previous_inspiration));
    }
    // Armed again even when no hint was given, so a busy joystick only postpones the next try.
    arm_joystick_hint();
}

void QuestControl::give_objective_hint() {
    if (chest_opened_ || objectives_.empty()) return;
    if (demonstration_is_showing()) {
        // Tries again after three seconds instead of the usual thirty, so the two hints do not
        // overlap.
        objective_hint_timer_.start(objective_hint_wait);
        return;
    }
    const Objective* objective = current_objective();
    // Objectives without a hint point start nothing, and a tour still under way is not doubled.
    if (objective != nullptr && objective->hint_point && !exists<ObjectiveHint>())
        create<ObjectiveHint>({}, 0, *objective)->start();
    if (const Ref<QuestReports> report = reports()) report->objective_hint_given(std::max(objective_index_, 0));
    arm_objective_hint();
}

void QuestControl::start_tutorial() {
    // The lesson goes on only when this voice calls back, and the input stays locked until then.
    play_voice("g_roguelike_train_1", then(&QuestControl::teach_walking), {.pause = first_voice_pause});
}

void QuestControl::teach_walking() {
    play_voice("g_roguelike_train_2");
    show_joystick_demonstration(first_demonstration_reach);
    arm_joystick_hint();
    // Comes last, so the child can move only after the demonstration has been started.
    unlock_input();
}

void QuestControl::on_update() {
    count_joystick_use();
    update_developer_aids();
}

void QuestControl::count_joystick_use() {
    if (!first_prompt_pending_) return;
    bool held = false;
    each<JoystickPart>([&](const JoystickPart& part) { held = held || (!part.is_area() && part.held()); });
    // The count grows only in frames where the stick itself, not an area, is held, and is not
    // reset here on release: 40 frames, a pause and 20 more reach 60.
    if (held && ++joystick_use_frames_ >= joystick_use_for_first_prompt) {
        // Cleared before the prompt, so it is given once.
        first_prompt_pending_ = false;
        if (tutorial_) {
            hint_objective_now();
            if (const Ref<QuestReports> report = reports()) report->first_prompt_done();
        } else {
            speak_objective();
        }
    }
}

void QuestControl::update_developer_aids() {
    const bool shown = game().developer_aids();
    // The collision layer is touched only when the setting changes, though this runs every frame.
    if (shown == developer_aids_shown_) return;
    developer_aids_shown_ = shown;
    show_collision_layer(game(), shown);
}

void QuestControl::on_key(std::string_view key) {
    if (!game().developer_aids() || key != "space") return;
    int number = 0;
    for (const OneWayZone& zone : zones())
        log_debug(game(), "zone " + std::to_string(number++) + ": " + to_text(zone.at.x) + ", " + to_text(zone.at.y) +
                              ", " + to_text(zone.scale.x) + ", " + to_text(zone.scale.y));
    // Brings the joystick hint on almost at once instead of after its usual delay.
    idle_hint_timer.start(1);
}

void QuestControl::finish() {
    // Stored before the level ends, so the next visit to route 1 starts without the tutorial.
    state<Progress>().game_file.store(tutorial_passed_key, 1);
    end_level(game());
}

}  // namespace tt

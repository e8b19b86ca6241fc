/*
 * Runs a labyrinth room from its start to its exit. The controller sets up the camera, the
 * squirrel, the exit, the input, the darkness and the path search around a single objective, the
 * exit's cell, and keeps the joystick hint coming back. The exit tests her position against its
 * box; once she is inside, it reports, starts a fade and hands the fade the controller's room
 * change as its callback.
 */
#include "levels/quest/dungeon/dungeon.h"

#include "core/overlays/fades.h"
#include "core/view/camera.h"
#include "levels/quest/common/navigator.h"
#include "levels/quest/dungeon/darkness.h"
#include "levels/quest/hero/quest_box.h"
#include "levels/quest/metrics/reports.h"
#include "levels/quest/world/objective_hint.h"
#include "progress/progress.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr Vec2 dungeon_size{2048, 2048};
constexpr Vec2 first_view{512, 256};
constexpr double camera_width = 1024;
constexpr double exit_depth = -10;
constexpr Vec2 exit_scale{3, 1};
constexpr double demonstration_reach = 25;  // to the left, the way out of the start
constexpr int inspirations = 3;
constexpr double first_hint_after = seconds(1);
constexpr const char* tutorial_passed_key = "rogalik_tutorial_passed";

}  // namespace

void DungeonControl::on_create() {
    start_sound();
    // Read before the set-up, which chooses by it between a delayed hint and an objective spoken
    // at once.
    tutorial_ = !state<Progress>().game_file.has(tutorial_passed_key);
    inspirations = ::tt::inspirations;
    set_up();
    arm_joystick_hint();
    game().set_developer_aids(false);  // the quest starts without the developers' aids and keys
    update_developer_aids();
}

void DungeonControl::start_sound() {
    begin_sound_session();
    play_sound(Streamed::dungeon_hush, {.loop = true});
}

void DungeonControl::set_up() {
    create_camera(first_view, Rect::at({}, game().rooms.size()));
    const bool first = room() != Room::quest_dungeon_2;
    const Vec2 start = spot("start");
    const Vec2 exit = spot("exit");
    const Cell goal = cell_of(exit);
    // The index 0 makes this objective current at once, without a call of next_objective. An exit
    // at (1000, 300) gives the cell in column 7, row 2.
    set_objectives({{goal, optional_spot("exit_hint"), first ? "g_roguelike_quest_10" : ""}}, 0);
    const auto squirrel = create_named<QuestSquirrel>("rogalik_dungeon_squirrel", start, 0);
    place_squirrel(start);
    if (const Ref<Camera> camera = find<Camera>(); camera && squirrel) camera->follow(squirrel);
    create<DungeonExit>(exit, exit_depth);
    create_input();
    create<DungeonDarkness>(game().view.top_left(), DungeonDarkness::own_depth);
    const Ref<Navigator> navigator = create_navigator();
    navigator->target_tile = goal;
    navigator->rebuild();
    if (tutorial_) {
        hint_objective_in(first_hint_after);
    } else {
        speak_objective();
    }
}

void DungeonControl::give_joystick_hint() {
    if (!exists<ObjectiveHint>() && joystick_is_free()) {
        show_joystick_demonstration(-demonstration_reach);
        // The previous number is left out, so that no line comes twice running: after 2 the draw
        // is between 0 and 1, and 1 plays "gc_inspiration_11".
        previous_inspiration = random().between_except(0, inspirations - 1, previous_inspiration);
        play_voice("gc_inspiration_1" + std::to_string(previous_inspiration));
    }
    // Armed again even when nothing was shown, or one busy moment would end the hints.
    arm_joystick_hint();
}

void DungeonControl::back_to_route() {
    change_room(game(), journey().previous_room, journey().game_set, Interstitial::never);
}

void DungeonExit::on_create() {
    Base::on_create();
    give_quest_box(*this, exit_scale);
    visible = false;
    // No test runs until this call. Being invisible does not stop the tests, which look at the
    // camera's distance and at the box.
    arm();
}

bool DungeonExit::squirrel_has_come() const {
    const auto squirrel = squirrel_position();
    return squirrel && box() && box()->contains(*squirrel);
}

// The fade's own sound plays on into the route.
void DungeonExit::on_reached() {
    const auto controller = find<DungeonControl>();
    if (controller) controller->guide_arrow_off(type().name());
    if (const auto reports = find<QuestAnalytics>()) reports->labyrinth_left();
    // The controller ends the sound session when the room ends, so this sound is kept out of it.
    play_sound(Streamed::dungeon_left, {.use_session = false});
    // The callback belongs to the controller; when there is none, neither the fade nor the room
    // change happens.
    if (controller) colour_fade(game(), controller->then(&DungeonControl::back_to_route));
}

void DungeonExit::on_draw(Canvas& canvas) {
    if (game().developer_aids()) draw_outline_box(canvas);
}

namespace {

RoomScript dungeon_on(std::string map) {
    RoomScript script = controlled_by<DungeonControl>();
    script.size = dungeon_size;
    script.map = "sd/rm_rogalik_assets/maps/" + map + ".map.json";
    return script;
}

}  // namespace

RoomScript quest_dungeon_1_room() { return dungeon_on("dungeon_1"); }
RoomScript quest_dungeon_2_room() { return dungeon_on("dungeon_2"); }

}  // namespace tt

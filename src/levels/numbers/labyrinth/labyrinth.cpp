/*
 * Builds a labyrinth scene, sends a vehicle through it and plays the way out. start() picks the
 * labyrinth first, because the plan, the pictures and the tokens depend on it, and the vehicle
 * follows after a delay, once its trace has been checked. Tokens watch for the vehicle and report
 * their numbers, and the end of the route comes back through finish_route(). From there
 * on_update() moves the rocket, while a timer alone decides when the room changes.
 */
#include "levels/numbers/labyrinth/labyrinth.h"

#include <fmt/core.h>

#include "core/hints/hands.h"
#include "core/scenery/animations.h"
#include "core/view/camera.h"
#include "levels/numbers/common/number_scene.h"
#include "levels/numbers/labyrinth/vehicle.h"

// The child leads a rocket through a labyrinth in space to number 10, or a ship along a river to number 20, passing
// the numbers before it on the way. The rocket lifts off with its number; either way the chain goes on to the
// number's arrival.
namespace tt {
namespace {

constexpr double maze_depth = 10;
constexpr double backdrop_depth = 20;
constexpr double shadow_depth = 3;  // over the river too
constexpr double river_depth = 4;
// Smaller depths lie in front: the vehicle at 0 passes under the water at -10, and the tokens at
// -20 stay above both.
constexpr double water_depth = -10;
constexpr double token_depth = -20;
constexpr double exit_figure_depth = -19;
constexpr int voice_pause = 20;
constexpr double trace_delay = seconds(0.5);
constexpr double meeting_reach = 70;
constexpr double token_fade = 0.05;

// A wide screen sees the whole labyrinth, smaller, with a margin all round.
constexpr double narrow_view_height = 700;
constexpr double camera_width = 1300;
constexpr double camera_margin = (camera_width - ref_width) / 2;

// The rocket rises a little, waits for its number and flies off the top.
constexpr double launch_height = 320;
// Slightly past launch_height, so that the last step of the rise crosses it.
constexpr double launch_aim = 316;
constexpr double rise_step = 5;
constexpr double waiting_frames = 30;
constexpr double flight_aim = -300;
constexpr double flight_step = 8;
constexpr double rocket_leaves = seconds(5);
constexpr double ship_leaves = seconds(3);

constexpr Vec2 exit_place{896, 416};
constexpr Vec2 river_exit_place{900, 475};

const TypeName<Backdrop> maze_names[] = {{"g0_back_part1"}, {"g0_back_part2"}, {"g0_back_part3"}};
const TypeName<LabyrinthShadow> shadow_names[] = {{"lab_shadow1"}, {"lab_shadow2"}, {"lab_shadow3"}};
const TypeName<Backdrop> backdrop{"lab_back"};
const TypeName<Backdrop> planets{"g0_planets"};

class LabyrinthScene;

// A number on the way, which counts once when the vehicle meets it and then fades away.
class Token : public Actor {
    OBJECT_TYPE(Token, Actor, "objnumber");

    Token(int number, std::function<void(int)> on_counted) : number_(number), on_counted_(std::move(on_counted)) {}
    void on_update() override;

private:
    int number_;
    std::function<void(int)> on_counted_;
    bool met_ = false;
    bool counted_ = false;
};

// Goes through waiting, fading and counted, each once. The fade is handled before the meeting
// test, so it begins a frame after the pulse, and it lasts about twenty frames at 0.05 each.
// counted_ is set before the callback and stops all later work, so a token cannot report its
// number twice.
void Token::on_update() {
    if (counted_) return;
    if (met_) {
        alpha -= token_fade;
        if (at_most(alpha, 0)) {
            counted_ = true;
            play_sound(Sound::thud);
            on_counted_(number_);
        }
    }
    // There is no vehicle until its start delay has passed, so the result may be empty.
    const Ref<LabyrinthVehicle> vehicle = find<LabyrinthVehicle>();
    if (!met_ && vehicle && less(distance(vehicle->position, position), meeting_reach)) {
        vehicle->pulse();
        met_ = true;
    }
}

// The number that waits at the exit, and climbs into the rocket.
class ExitFigure : public Actor {
    OBJECT_TYPE(ExitFigure, Actor, "objnumber0");

    // Passes from action_0 to action_1 by itself. The scene starts action_2 when the rocket is in
    // place, and the end of that hides the figure.
    void on_animation_end() override {
        if (animation() == "action_0") play("action_1");
        if (animation() == "action_2") alpha = 0;
    }
};

class LabyrinthScene : public NumberScene {
    OBJECT_TYPE(LabyrinthScene, NumberScene, "g0_control_lab");

    explicit LabyrinthScene(int number) : NumberScene("rescue", number) {}
    void on_update() override;

private:
    // Asks the room, while the choice of labyrinth asks number(), so the room and the number given
    // to the scene have to agree.
    bool is_space() const { return room() == Room::rescue_10; }
    const LabyrinthPlan& plan() const { return labyrinth_plan(labyrinth_); }

    void start() override;
    void build_space();
    void build_river();
    void say_second_line() { play_voice(is_space() ? "g10_space_3" : "g20_ship_2"); }
    void start_vehicle();
    std::optional<Trace> read_trace() const;
    void finish_route();
    void leave() { go_on_to(is_space() ? Room::arrival_of_10 : Room::arrival_of_20); }
    void count_token(int number) { report({fmt::format("match_numbers_{}", number)}); }
    void rise();

    int labyrinth_ = 1;
    Ref<LabyrinthShadow> shadow_;
    Ref<LabyrinthVehicle> vehicle_;
    Ref<ExitFigure> exit_figure_;
    bool rising_ = false;
    bool flying_ = false;
    int frames_waited_ = 0;
    Timer trace_timer_{this, &LabyrinthScene::start_vehicle};
    Timer second_line_timer_{this, &LabyrinthScene::say_second_line};
    Timer leave_timer_{this, &LabyrinthScene::leave};
};

void LabyrinthScene::start() {
    play_sound(Sound::labyrinth, {.loop = true});
    const auto second_line = [this] { second_line_timer_.start(1); };
    play_voice(is_space() ? "g10_space_1" : "g20_ship_1", then(second_line), {.pause = voice_pause});
    if (is_space()) play_sound(Sound::space_intro);
    trace_timer_.start(trace_delay);
    // Number 20 has the third labyrinth to itself; number 10 draws one of the first two. This has
    // to come before the first use of plan().
    labyrinth_ = number() == 20 ? 3 : game().random.between(1, 2);
    number() == 20 ? build_river() : build_space();
    const Vec2 maze_place = plan().maze_place;
    const std::string part = std::to_string(labyrinth_);
    const SpriteRef maze = slot("spr_g0_back_part" + part);
    create(maze_names[labyrinth_ - 1], maze_place, maze_depth, maze);
    shadow_ = create(shadow_names[labyrinth_ - 1], maze_place, shadow_depth, slot("spr_lab_shadow" + part),
                     labyrinth_ == 1 ? maze : SpriteRef{});
    exit_figure_ = create<ExitFigure>(labyrinth_ == 3 ? river_exit_place : exit_place, exit_figure_depth);
    exit_figure_->set_sprite(slot(is_space() ? "spr_g0_number_10" : "spr_g0_number_20"));
    exit_figure_->play("action_0");
    if (less(fit().game_height, narrow_view_height)) {
        const Rect borders{-camera_margin, fit().view_y - camera_margin, ref_width + camera_margin,
                           fit().view_y2 + camera_margin};
        start_camera(game(), screen_centre, {.width = camera_width, .borders = borders});
    }
}

void LabyrinthScene::build_space() {
    create(backdrop, screen_centre, backdrop_depth, slot("spr_lab_back"))->held_on_screen = true;
    auto decoration = create(planets, screen_centre, backdrop_depth - 1);
    decoration->set_sprite(slot("spr_g0_planets"));
    decoration->held_on_screen = true;
    const auto counted = [this](int token) { then([this, token] { count_token(token); })(); };
    // Tokens 1 to 9 take places 0 to 8, so the plan has to hold nine of them.
    for (int token = 1; token <= 9; ++token) {
        auto made = create<Token>(plan().tokens[token - 1], token_depth, token, counted);
        made->set_sprite(slot("spr_objnumber" + std::to_string(token)));
    }
}

void LabyrinthScene::build_river() {
    create(backdrop, screen_centre, backdrop_depth, slot("spr_lab_back"))->held_on_screen = true;
    create<Backdrop>(screen_centre, river_depth, slot("spr_g0_back_river"));
    create<Backdrop>(screen_centre, water_depth, slot("spr_g20_water"))->play("idle");
    const auto counted = [this](int token) { then([this, token] { count_token(token); })(); };
    for (int token = 11; token <= 19; ++token) {
        auto made = create<Token>(plan().tokens[token - 11], token_depth, token, counted);
        made->set_sprite(slot(fmt::format("spr_g{}_number", token)));
    }
}

// Checks the plan against the trace before the vehicle uses either. The first labyrinth names
// point 168, so its trace needs at least 169 points. A missing point is thrown as the same
// BadTrace that the handler below expects from loading, so both faults are logged in one place and
// give an empty result.
std::optional<Trace> LabyrinthScene::read_trace() const {
    const std::string file = trace_file(plan().trace_name);
    try {
        Trace trace = load_trace(game().assets, plan().trace_name);
        for (const int named : plan().named_points()) {
            if (named >= static_cast<int>(trace.front().size())) throw BadTrace(fmt::format("no point {}", named));
        }
        return trace;
    } catch (const BadTrace& fault) {
        game().log.fault(fmt::format("{}: {}", file, fault.what()));
        return {};
    }
}

void LabyrinthScene::start_vehicle() {
    if (vehicle_) return;
    auto trace = read_trace();
    // Without a usable trace the labyrinth is skipped and the game goes on to the arrival.
    if (!trace) return leave();
    const VehicleManner manner{.look = slot(is_space() ? "spr_g0_rocket_lab" : "spr_g20_ship"),
                               .animated = !is_space(),
                               .faces_its_heading = !is_space(),
                               .hint_voice = is_space() ? "g10_space_5" : "g20_ship_3"};
    vehicle_ = create<LabyrinthVehicle>(trace->front().front().position, 0, plan(), std::move(*trace), shadow_, manner,
                                        then(&LabyrinthScene::finish_route));
}

void LabyrinthScene::finish_route() {
    praise();
    destroy_all<DragHand>();
    // The path has to stop, or it could go on moving the vehicle while rise() sets its height.
    vehicle_->stop_path();
    if (is_space()) {
        rising_ = true;
        // Counted from the end of the route, so the rise, the wait and the flight share these five
        // seconds.
        leave_timer_.start(rocket_leaves);
    } else {
        leave_timer_.start(ship_leaves);
    }
}

void LabyrinthScene::on_update() {
    if (vehicle_ && (rising_ || flying_)) rise();
}

// Works in two stages, with a smaller y being higher up. While rising, y shrinks by up to 5 a
// frame until it is no longer above 320, and the next call sets it to exactly 320 and starts the
// figure's climb: 322 goes to 317 and then to 320. After that the rocket waits 30 frames and flies
// up by 8 a frame to -300, which would take 78 frames.
void LabyrinthScene::rise() {
    double& height = vehicle_->position.y;
    if (rising_) {
        if (greater(height, launch_height)) return void(height += clamp(launch_aim - height, -rise_step, rise_step));
        height = launch_height;
        rising_ = false;
        flying_ = true;
        exit_figure_->play("action_2");
        return;
    }
    if (++frames_waited_ > waiting_frames) height += clamp(flight_aim - height, -flight_step, flight_step);
}

}  // namespace

RoomScript labyrinth_of_10_room() { return controlled_by<LabyrinthScene>({}, 10); }
RoomScript labyrinth_of_20_room() { return controlled_by<LabyrinthScene>({}, 20); }

}  // namespace tt

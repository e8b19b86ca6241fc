/*
 * Walks the squirrel frame by frame: a wanted direction becomes a whole-unit step, walls cut that
 * step one axis at a time, and what is left moves her. The direction left after the walls is kept
 * as the steering, and from it follow her facing, the pace of her animation, the loudness of her
 * steps and the wall reports. Sideways walls are settled before upright ones, since the second
 * test starts from the place the first one leaves. The dungeon squirrel runs the same code and
 * changes only the looks, feet and sounds it asks for.
 */
#include "levels/quest/hero/squirrel.h"

#include <cmath>

#include "core/scenery/wardrobe.h"
#include "levels/quest/common/collision_grid.h"
#include "levels/quest/hero/joystick.h"

namespace tt {
namespace {

constexpr double origin_dot = 5;
const std::string side_view = "spr_rogalik_squirrel_horisontal";
const std::string front_view = "spr_rogalik_squirrel_vertical";

// For coordinates from 0 up, the start of the cell that holds them: 130 in cells of 50 gives 130 -
// 30 = 100.
double cell_start(double coordinate, double cell) { return coordinate - std::fmod(coordinate, cell); }

}  // namespace

// Falls from 100 at the top of the room to 0 at the bottom: y 250 in a room 1000 high gives 75.
// The clamp keeps places outside the room within the same range.
double depth_from_height(const Game& game, double y) { return 100 - 100 * clamp(y / game.rooms.size().y, 0, 1); }

void RouteSquirrel::on_create() {
    Base::on_create();
    // Both views are loaded under the names by which show_view later asks for them, so this comes
    // before its first call.
    load_sprite(side_view, Instance::state<Wardrobe>().side_view());
    load_sprite(front_view, Instance::state<Wardrobe>().front_view());
    scale = {faces_left_at_start() ? -start_scale : start_scale, start_scale};
    show_view(false);
    play(looks().side_idle);
    take_depth_from_height();
}

Vec2 RouteSquirrel::step_for(Vec2 deflection) {
    // Cut toward zero, so that left and right are equally fast: 0.37 gives 3 units and -0.37 gives
    // -3. A deflection under 0.1 gives no step.
    return {std::trunc(move_speed * deflection.x), std::trunc(move_speed * deflection.y)};
}

void RouteSquirrel::on_update() {
    const Vec2 start = position;
    const Vec2 wanted = wanted_direction();
    double h = wanted.x;
    double v = wanted.y;
    const Vec2 step = step_for(wanted);
    double hs = step.x;
    double vs = step.y;
    bool touched_sideways = false;
    bool touched_upright = false;
    if (!(game().developer_aids() && game().input.key_held("ctrl"))) {
        const double h_before = h;
        const double v_before = v;
        collide_sideways(start, h, hs);
        collide_upright(start, v, vs);
        // The collision calls set the direction to 0 on a hit, so an axis that was wanted and is
        // now 0 has met a wall.
        touched_sideways = h_before != 0 && h == 0;
        touched_upright = v_before != 0 && v == 0;
    }
    // A stopped axis has been snapped to its place and has a step of 0, while the other axis still
    // moves; that is how she slides along a wall.
    position += Vec2{hs, vs};
    if (position.y != start.y) take_depth_from_height();
    steering_ = {h, v};

    // The upright step must be the longer by more than one unit, so near-diagonals count as
    // sideways: 8 against 7 is sideways, 9 against 7 is upright.
    const bool upright = std::abs(vs) - 1 > std::abs(hs);
    // The numbers of State carry the choice: upright gives 3 - 1 = 2 for up and 3 + 1 = 4 for
    // down, sideways gives -1, 0 or 1.
    const State wanted_state =
        upright ? static_cast<State>(3 + static_cast<int>(sign(v))) : static_cast<State>(static_cast<int>(sign(h)));
    settle_state(wanted_state, upright ? v : h);
    report_walls(touched_sideways, touched_upright);
}

Vec2 RouteSquirrel::wanted_direction() const {
    Vec2 wanted;
    if (const Input& input = game().input; input.has_keyboard) {
        const auto held = [&](const char* key) { return input.key_held(key) ? 1. : 0.; };
        wanted = {held("d") - held("a"), held("s") - held("w")};
    }
    if (const auto joystick = find<Joystick>()) {
        const Vec2 knob = joystick->knob();
        // The stick replaces the keys on an axis only when it is off centre there. A knob at 21 of
        // a reach of 42 gives 0.5, which is a step of 5 units.
        if (knob.x != 0) wanted.x = knob.x / joystick->inner_radius();
        if (knob.y != 0) wanted.y = knob.y / joystick->inner_radius();
    }
    return wanted;
}

// A probe ahead of the leading edge at the top and bottom of her feet; on a wall that edge is put on the last (or
// first) pixel column of her own cell.
void RouteSquirrel::collide_sideways(Vec2 start, double& h, double& hs) {
    if (h == 0) return;
    const Box& feet = box_of_feet();
    const double probe_x = start.x + (h > 0 ? feet.right : feet.left) + hs;
    if (!is_wall_at(game(), {probe_x, start.y + feet.top}) && !is_wall_at(game(), {probe_x, start.y + feet.bottom})) {
        return;
    }
    const double cell_x = cell_start(start.x, quest_cell_size);
    // If cells were 64 wide, a start at 225 with a step of 8 would probe 225 + 25 + 8 = 258. With
    // a wall there, her right edge goes to 192 + 64 - 1 = 255, and she to 230.
    position.x = h > 0 ? cell_x + quest_cell_size - 1 - feet.right : cell_x - feet.left;
    h = hs = 0;
    // Called after the snap, because the areas are tested against her position.
    check_blocked(sideways_checks);
}

// The same on the other axis, from her place after the sideways snap.
void RouteSquirrel::collide_upright(Vec2 start, double& v, double& vs) {
    if (v == 0) return;
    const Box& feet = box_of_feet();
    const double probe_y = start.y + (v > 0 ? feet.bottom : feet.top) + vs;
    // Here position.x holds the sideways snap but not yet the sideways step, which on_update adds
    // after both tests.
    if (!is_wall_at(game(), {position.x + feet.left, probe_y}) &&
        !is_wall_at(game(), {position.x + feet.right, probe_y})) {
        return;
    }
    const double cell_y = cell_start(start.y, quest_cell_size);
    position.y = v > 0 ? cell_y + quest_cell_size - 1 - feet.bottom : cell_y - feet.top;
    v = vs = 0;
    check_blocked(upright_checks);
}

void RouteSquirrel::check_blocked(std::vector<BlockedPathCheck>& checks) {
    if (!reports_blocked_paths) return;
    // Going backwards keeps the indices still to come valid when an entry is erased.
    for (size_t index = checks.size(); index-- > 0;) {
        if (!checks[index].area.contains(position)) continue;
        // Copied first, since erasing destroys the entry; when the report runs, its check is
        // already off the list.
        const auto report = checks[index].report;
        checks.erase(checks.begin() + static_cast<long>(index));
        if (checks.empty()) reports_blocked_paths = false;
        report();
    }
}

// A change of direction must last: differing frames add up, agreeing ones are not counted.
void RouteSquirrel::settle_state(State wanted, double multiplier) {
    // The count grows only on frames that differ: two differing, one agreeing and three differing
    // make the change on the last. The state wanted on that fifth frame is the one entered.
    if (wanted != state_ && ++differing_frames_ >= frames_to_change_state) {
        differing_frames_ = 0;
        enter_state(wanted);
    }
    if (state_ == State::idle) return;
    // At full deflection this is 10 / 4.5, about 2.2, and at half about 1.1. Idle returns above
    // and keeps the speed of 1 set on entering it.
    animation_speed = std::abs(multiplier) * move_speed * anim_speed_per_unit;
    if (steering_.x != 0) scale.x = start_scale * sign(steering_.x);
    update_walk_sound();
}

void RouteSquirrel::enter_state(State state) {
    state_ = state;
    log_debug(game(), "new_state : " + std::to_string(static_cast<int>(state)));
    if (state == State::idle) {
        // Idle keeps the view she walked in, so after walking down she stands facing front.
        play(front_view_ ? looks().front_idle : looks().side_idle);
        animation_speed = 1;
        stop_walk_sound();
        return;
    }
    if (state == State::down) {
        show_view(true);
        play(looks().front_move);
        return;
    }
    show_view(false);
    // Left, right and up share one animation, which runs on when she changes between them.
    if (animation() != looks().side_move) play(looks().side_move);
}

// Each view wears the costume bought in the shop.
void RouteSquirrel::show_view(bool front) {
    // The sprite check lets the first call through, when front_view_ already has the wanted value
    // but nothing is shown yet.
    if (front == front_view_ && sprite()) return;
    front_view_ = front;
    set_sprite(slot(front ? front_view : side_view));
    set_skin(Instance::state<Wardrobe>().skin());
    skeleton().set_mix(front ? looks().front_move : looks().side_move, front ? looks().front_idle : looks().side_idle,
                       view_blend);
}

void RouteSquirrel::update_walk_sound() {
    Streamed wanted = default_walk_sound();
    for (const WalkArea& area : walk_areas()) {
        if (area.area.contains(position)) {
            wanted = area.sound;
            break;
        }
    }
    // With no sound playing the optional is empty and differs from whatever is wanted, so the loop
    // starts again after a stop.
    if (wanted != walk_sound_) {
        stop_walk_sound();
        walk_sound_ = wanted;
        walk_sound_handle_ = play_sound(wanted, {.loop = true, .gain = 0});
    }
    // A new loop starts silent and rises here. The stronger axis sets the gain, so (0.3, -0.8)
    // gives 0.8, and pushing straight into a wall gives 0.
    audio().set_gain(walk_sound_handle_, std::max(std::abs(steering_.x), std::abs(steering_.y)), sound_volume_ms);
}

void RouteSquirrel::stop_walk_sound() {
    if (!walk_sound_) return;
    audio().stop(walk_sound_handle_);
    walk_sound_.reset();
    walk_sound_handle_ = {};
}

// Reported once on leaving a wall behind: an axis forgets its wall when she walks along it freely.
void RouteSquirrel::report_walls(bool touched_sideways, bool touched_upright) {
    if (!near_side_wall_ && !near_upright_wall_ && (touched_sideways || touched_upright)) {
        near_side_wall_ = touched_sideways;
        near_upright_wall_ = touched_upright;
        touched_wall();
    }
    // Steering is 0 on a stopped axis, so pushing on or standing still keeps the memory of the
    // wall, and no second signal comes. Moving freely on that axis clears it.
    if (steering_.x != 0) near_side_wall_ = touched_sideways;
    if (steering_.y != 0) near_upright_wall_ = touched_upright;
}

void RouteSquirrel::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    if (game().developer_aids()) canvas.fill_circle(position, origin_dot, {.colour = Colour::hex(0xff0000)});
}

const RouteSquirrel::Looks& RouteSquirrel::looks() const {
    static const Looks walks{"rogalik_go_right", "idle_right_bez_korzinki", "rogalik_go2", "idle"};
    return walks;
}

const RouteSquirrel::Box& RouteSquirrel::box_of_feet() const {
    // Measured from her position: 25 units to each side, 10 above and 30 below.
    static const Box feet{-50 * start_scale, 50 * start_scale, -20 * start_scale, 60 * start_scale};
    return feet;
}

Streamed RouteSquirrel::default_walk_sound() const { return Streamed::steps_on_grass; }

const std::vector<RouteSquirrel::WalkArea>& RouteSquirrel::walk_areas() const {
    static const std::vector<WalkArea> bridge{{{1918, 386, 2197, 525}, Streamed::steps_on_bridge}};
    return bridge;
}

const RouteSquirrel::Looks& DungeonSquirrel::looks() const {
    // Both squirrels load the same two sprites in on_create, so these animations are looked up in
    // the same skeletons as the route's.
    static const Looks walks{"tunnel_go_right", "tunnel_idle_right", "rogalik_go", "rogalik_idle"};
    return walks;
}

const RouteSquirrel::Box& DungeonSquirrel::box_of_feet() const {
    // The bottom edge is 10 rather than 30 units below her position, which makes the box 20 units
    // high instead of 40.
    static const Box feet{-50 * start_scale, 50 * start_scale, -20 * start_scale, 10};
    return feet;
}

Streamed DungeonSquirrel::default_walk_sound() const { return Streamed::steps_on_stone; }

const std::vector<RouteSquirrel::WalkArea>& DungeonSquirrel::walk_areas() const {
    // With no areas to match, the default sound holds wherever she walks.
    static const std::vector<WalkArea> none;
    return none;
}

}  // namespace tt

/*
 * Moves the forest past a squirrel who walks on the spot, and sends one obstacle at a time towards
 * her. An obstacle that has left the view calls obstacle_left(), which places the next, so the
 * chain started in start() keeps itself going until the rock has passed. stage_ indexes
 * obstacle_order and tells the reports and voices which collection is running. Through
 * stop_world(), start_world() and set_jumping() others control the scrolling that on_update()
 * does.
 */
#include "levels/arcade/stump_jump/level.h"

#include <fmt/core.h>

#include <algorithm>

#include "levels/arcade/stump_jump/obstacles.h"
#include "levels/arcade/stump_jump/stump_jump.h"

namespace tt {
namespace {

constexpr Vec2 spawn_point{1250, 473};
constexpr Vec2 squirrel_place{348, 473};
constexpr int obstacle_order[] = {1, 2, 3, 0};  // bushes with so many berries, and then the rock
constexpr int stage_count = 4;
constexpr int rock_stage = 3;
constexpr double lowest_stumps_wanted = 1.5;  // so two or three stumps between bushes, with even odds
constexpr double highest_stumps_wanted = 2.5;

constexpr double scroll_speed = 10;
constexpr double jump_speed_factor = 2.2;
constexpr int pause_after_praise = 60;

std::vector<WrappingLayer> forest(const Actor& level) {
    return {{.picture = level.slot("spr_stump_fg"), .y = 575, .depth = -10, .speed_share = 1.1},
            {.picture = level.slot("spr_stump_bg_1"), .y = 275, .depth = 2, .speed_share = 1, .scale = {1, 1.15}},
            {.picture = level.slot("spr_stump_bg_2"), .y = -21, .depth = 3, .speed_share = 0.6},
            {.picture = level.slot("spr_stump_bg_3"), .y = 277, .depth = 4, .speed_share = 0.5, .scale = {1, 1.15}}};
}

}  // namespace

StumpJump::StumpJump()
    : LevelController({.name = "stump",
                       .family = Family::numbers,
                       .reports_run_count = true,
                       .ambient = Streamed::sunny_meadow,
                       .ambient_gain = 1,
                       .restarts_on_space = false}) {}

void StumpJump::start() {
    world_ = create<ScrollingWorld>({}, {}, forest(*this));
    squirrel_ = create<BasketSquirrel>(squirrel_place, 0, this);
    squirrel_->walk();
    scrolling_ = true;
    next_obstacle();
}

void StumpJump::on_update() {
    // A stopped world holds the obstacles still as well, since this is what moves them.
    if (!scrolling_) return;
    // In a jump the world runs at 10 * 2.2 = 22 an update instead of 10. Obstacles get the same
    // speed as the world, which keeps them in step with the layer whose speed_share is 1.
    const double speed = scroll_speed * (jumping_ ? jump_speed_factor : 1);
    world_->scroll(speed);
    each<Obstacle>([speed](Obstacle& obstacle) { obstacle.position.x -= speed; });
}

void StumpJump::next_obstacle() {
    // Once the rock has left, stage_ is 4 and nothing more is placed. This also keeps the index
    // into obstacle_order in range.
    if (stage_ >= stage_count) return;
    // The rock follows straight after the last bush, whatever was drawn for stumps.
    if (stage_ == rock_stage) stumps_wanted_ = 0;
    // A whole count is compared with a real number: 1.7 lets two stumps through (0 and 1 are below
    // it), 2.2 lets three through. The first stretch has the two from the initial value.
    if (stumps_placed_ < stumps_wanted_) {
        create<Stump>(spawn_point, {}, this);
        ++stumps_placed_;
        return;
    }
    stumps_placed_ = 0;
    stumps_wanted_ = random().real(lowest_stumps_wanted, highest_stumps_wanted);
    const int obstacle = obstacle_order[stage_];
    log_debug(game(), fmt::format("spawning obstacle. num : {}", obstacle));
    if (obstacle == 0) {
        create<Rock>(spawn_point, {}, this);
    } else {
        create<Bush>(spawn_point, {}, this, obstacle);
    }
}

void StumpJump::obstacle_left(bool was_stump) {
    // The stage moves on when a bush or the rock leaves, not when it is met, so during a
    // collection stage_ still stands for the current one.
    if (!was_stump) ++stage_;
    next_obstacle();
}

// The bushes are the first kind of collection and the rock the second, each counted from one.
std::string StumpJump::collection_words() const {
    // Stages 0 to 2 give "1_1" to "1_3", and stage 3 gives "2_1".
    return stage_ < rock_stage ? fmt::format("1_{}", stage_ + 1) : fmt::format("2_{}", stage_ - 2);
}

void StumpJump::begin_collection() {
    arm_hint();
    report({"collect_start_" + collection_words()});
}

void StumpJump::end_collection() {
    // Speaks after the first two bushes, when another bush is to come. After the third the rock is
    // next, and at the rock the bounds check stops the read past the array.
    if (stage_ + 1 < stage_count && obstacle_order[stage_ + 1] != 0) play_voice("g_mushroom_jump_2");
    report({"collect_finish_" + collection_words()});
}

void StumpJump::celebrate() {
    stop_hints();
    praise(then(&LevelController::finish), pause_after_praise);
}

// From the oldest berry still in the air to the basket, unless one is held.
void StumpJump::on_idle() {
    const auto berries = all<Berry>();
    // Leaves without arming the hint again; begin_collection() does so for the next berries.
    if (berries.empty()) return;
    const auto basket = squirrel_ ? squirrel_->basket() : std::nullopt;
    const bool one_held =
        std::ranges::any_of(berries, [](const auto& berry) { return berry->stage() == DragPiece::Stage::held; });
    const auto waiting =
        std::ranges::find_if(berries, [](const auto& berry) { return berry->stage() == DragPiece::Stage::resting; });
    if (basket && !one_held && waiting != berries.end()) show_drag_hand({(*waiting)->position, *basket});
    // Reached while a berry is held too, so the hint can return if the child then drops it and
    // stops.
    arm_hint();
}

RoomScript stump_jump_room() { return controlled_by<StumpJump>(); }

}  // namespace tt

/*
 * Brings the obstacles to the squirrel and starts what happens there. Obstacle::on_update()
 * watches the distance to her and calls meet_squirrel() once she is in reach, where a stump makes
 * her jump and a bush makes her lift the basket before it throws its berries. When an obstacle has
 * passed its leaving point it destroys itself and tells the level, which may place the next one.
 */
#include "levels/arcade/stump_jump/obstacles.h"

#include <cmath>

namespace tt {
namespace {

constexpr double obstacle_depth = 1;
constexpr double tap_check_reach = 450;
constexpr double jump_reach = 400;
constexpr double bush_reach = 500;
constexpr double rock_reach = 50;
constexpr double stump_leaves_at = -50;
constexpr double others_leave_at = -100;
constexpr Vec2 tap_checker_place{256, 512};

// Berry i starts from bone i, so a bush can throw at most three.
constexpr const char* bush_berry_bones[] = {"ejymalina", "ejymalina3", "ejymalina7"};
constexpr Vec2 rock_stones{60, -20};  // the big stone's x from the rock's, and the small one's

}  // namespace

Obstacle::Obstacle(Ref<StumpJump> level, double reach, double leaves_at)
    : level_(std::move(level)), reach_(reach), leaves_at_(leaves_at) {
    depth = obstacle_depth;
}

void Obstacle::on_update() {
    if (at_most(position.x, leaves_at_)) {
        destroy();
        level_->obstacle_left(is_stump());
        return;
    }
    const auto squirrel = level_->squirrel();
    if (met_ || !squirrel || greater(std::abs(position.x - squirrel->position.x), reach_)) return;
    // Set before the call because Stump::meet_squirrel() clears it to be met a second time. In the
    // other order that would be undone and she would never jump.
    met_ = true;
    meet_squirrel();
}

Stump::Stump(Ref<StumpJump> level) : Obstacle(std::move(level), tap_check_reach, stump_leaves_at) {}

void Stump::meet_squirrel() {
    // reach_ doubles as the state. At 450 the stump puts up the tap checker and shortens its reach
    // to 400; the second meeting, five updates later at the walking speed of 10, is the jump.
    if (equal(reach_, tap_check_reach)) {
        reach_ = jump_reach;
        met_ = false;
        create<TapChecker>(tap_checker_place, {}, level_);
    } else {
        level_->squirrel()->jump();
    }
}

Bush::Bush(Ref<StumpJump> level, int berries)
    : Obstacle(std::move(level), bush_reach, others_leave_at), berries_(berries) {}

void Bush::on_create() {
    set_sprite(slot("spr_stump_bush" + std::to_string(berries_)));
    play("idle");
}

void Bush::meet_squirrel() {
    // The throw waits for the running "idle" to end, so on_animation_end() starts "action" from
    // there and not in mid-movement.
    throwing_ = true;
    level_->squirrel()->lift_basket();
}

void Bush::on_animation_end() {
    if (animation() == "idle" && throwing_) {
        throwing_ = false;
        play("action");
    } else if (animation() == "action") {
        throw_berries();  // from the last pose of "action", which the skeleton still holds
        play("idle_2");
    }
}

void Bush::throw_berries() {
    const auto squirrel = level_->squirrel();
    // She learns the number of berries before the first is created.
    squirrel->expect_berries(berries_);
    for (int i = 0; i < berries_; ++i) {
        const auto bone = get_bone_state(bush_berry_bones[i]);
        if (!bone) continue;
        // The berry takes over the bone's place and scale, so it appears just where and as large
        // as the skeleton holds it, and one depth in front of her.
        create<Berry>(bone->position, squirrel->depth - 1, level_)->scale = bone->scale;
    }
    // Follows the loop, since the hint that it arms looks for existing berries.
    level_->begin_collection();
    play_voice("g_mushroom_jump_1");
}

Rock::Rock(Ref<StumpJump> level) : Obstacle(std::move(level), rock_reach, others_leave_at) {}

void Rock::on_draw(Canvas& canvas) {
    canvas.draw(slot("spr_stump_stone_1"), position + Vec2{rock_stones.x, 0});
    canvas.draw(slot("spr_stump_stone_2"), position + Vec2{rock_stones.y, 0});
}

// Bases are initialised before members, so ScreenCatcher gets level before it is moved from.
TapChecker::TapChecker(Ref<LevelController> level) : ScreenCatcher(level), level_(std::move(level)) {}

void TapChecker::on_finger_down() {
    level_->report({"try_jump"});
    log_debug(game(), "tap_checker pressed");
    // Going away at the first press keeps it to one report for each stump.
    destroy();
}

}  // namespace tt

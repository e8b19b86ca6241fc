/*
 * Declares the three actors of the watering room and the calls by which they pass a watering
 * along. A can that has poured calls can_watered; the control counts, saves and pays, and when the
 * tree is due tells it to grow. The new tree answers with tree_grown, which adds the decoration
 * and lets the nuts fly. They look one another up by type when needed and hold no references.
 */
#pragma once

#include <string>

#include "core/touch/touch.h"
#include "hub/watering/stages.h"

namespace tt {

// Shared by the release test, the flight to the tree and the hint's hand, so all three agree on
// the spot.
constexpr Vec2 can_target{580, 400};

class WateringCan;

// What the tree's room offers its objects.
class WateringControl : public Actor {
    OBJECT_TYPE(WateringControl, Actor, "daily_watering_control");

    void on_create() override;
    void on_idle() override;
    void on_room_end() override;

    void arm_hint() { idle_hint_timer.start(help_timer); }
    void can_watered(const WateringCan& can);
    void tree_grown();
    void tapped(std::string_view name);

    int stage() const { return stage_; }
    int times_watered() const { return times_watered_; }
    int waterings_for_next_stage() const { return waterings_for_next_stage_; }
    // Nuts the next growth will add, on top of those for the watering.
    int stage_bonus() const { return growth_bonus_; }
    int current_reward() const { return current_reward_; }

private:
    void greet();
    void work_out_stage();
    void offer_cans();
    void grow();
    void pay();
    void shower_nuts();
    void nuts_landed();
    void report_entry();
    void report_exit();
    std::string can_flag() const;
    std::string stage_text() const;
    void send(const std::string& first, const std::string& second);

    int stage_ = first_stage;
    // Counts on the present stage only; a growth sets it back to 0.
    int times_watered_ = 0;
    int waterings_for_next_stage_ = 0;
    int growth_bonus_ = 0;
    // The last watering's nuts, with the bonus if the tree grew; both the payment and the shower
    // read it.
    int current_reward_ = 0;
    double watering_factor_ = 1;
    double bonus_factor_ = 1;
    // Chooses between "exit_success" and "exit_fail" when the room ends.
    bool watered_this_time_ = false;
};

class WateringCan : public Touchable {
    OBJECT_TYPE(WateringCan, Touchable, "daily_watering_can");

    explicit WateringCan(std::string can_type = "normal") : can_type(std::move(can_type)) {}
    void on_create() override;
    void on_press() override;
    void on_update() override;
    void on_global_release() override;
    void on_path_end() override;
    void on_animation_end() override;

    void fly_home();
    void stand_down();  // touches off, and home unless it pours
    void stand_by();    // touches on unless it pours
    bool is_idle() const { return animation() == "idle" && !fading_ && !on_path(); }
    bool fading() const { return fading_; }
    bool hit() const { return hit_; }

    // "normal" or "gold": picks the skin and the save key that marks the can as used.
    const std::string can_type;

private:
    void keep_clear();
    void pour();
    void done_pouring();
    void report_move(std::string_view result) const;

    bool dragged_ = false;
    // Set by a release over the tree. It makes the path's end pour, and keeps stand_down and
    // stand_by from touching this can.
    bool hit_ = false;
    bool fading_ = false;
    bool growing_in_ = true;
    Vec2 finger_offset_;
    double start_depth_ = 0;
};

class WateringTree : public Touchable {
    OBJECT_TYPE(WateringTree, Touchable, "daily_watering_tree");

    explicit WateringTree(int stage = first_stage) : stage(stage) {}
    void on_create() override;
    void on_press() override;
    void on_animation_end() override;
    bool awaits_touch() const override { return false; }

    void grow();

    int stage;

private:
    // Marks the old tree, which destroys itself once "action_off" has ended.
    bool replaced_ = false;
};

// The decorations that the growths bring.
void lay_out_decorations(Game& game, int stage);
void fade_fastened_decorations(Game& game, int new_stage);
void add_decoration(Game& game, int new_stage);

}  // namespace tt

/*
 * Leads the child through three dark rooms with three numbers in each. The squirrel's opening
 * animation calls begin_search(), which sets up the first stage and then the flashlight. When the
 * light finds a number, the number calls count_find(), and once it has walked off it calls
 * see_off(), which moves on after the stage's last find. The find counters are shared by these two
 * callbacks, and next_stage() resets them or, past the last room, ends the level.
 */
#include "levels/arcade/storeroom/storeroom.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/overlays/fades.h"
#include "core/scenery/animations.h"
#include "levels/arcade/storeroom/flashlight.h"
#include "levels/arcade/storeroom/hiders.h"
#include "levels/common/level_controller.h"

// The numbers 1 to 9 look for nuts in the squirrel's dark cellar, three to a room. The child lights them the way.
namespace tt {
namespace {

constexpr int stage_count = 3;
constexpr int numbers_per_stage = 3;

constexpr double background_depth = 10;
constexpr double foreground_depth = 8;  // what the numbers hide behind

constexpr double pause_after_intro = 30;
constexpr int pause_after_praise = 10;
// These count across the stages: the second find of the second room is 1 * 3 + 2 = 5, so it is
// cheered.
constexpr int cheered_finds[] = {3, 5, 8};  // of the nine, those that the squirrel cheers
constexpr double hand_holds_light_for = seconds(1);

class Storeroom : public LevelController {
    OBJECT_TYPE(Storeroom, LevelController, "rm_storeroom_control");

    Storeroom()
        : LevelController({.name = "store",
                           .family = Family::numbers,
                           .reports_run_count = true,
                           .ambient = Streamed::squirrels_home,
                           .restarts_on_space = false}) {}

    // The number waves, and a hand takes the light from where it rests to where the number hides, and holds it there.
    void on_idle() override {
        // light_ is empty until begin_search() has run. A light still gliding is skipped too, as
        // the hand has to start from where it rests.
        if (light_ && light_->is_at_rest()) {
            if (const auto number = light_->nearest_hidden_number()) {
                // A smaller depth is nearer the viewer, so one less than the light's keeps the
                // pulse from being covered by the darkness.
                number->beckon(light_->depth - 1);
                show_hold_hand({light_->light(), *number->hideout}, hand_holds_light_for);
            }
        }
        // Armed again even if nothing was shown, so that the hint gets another chance.
        arm_hint();
    }

private:
    void start() override {
        create<OneShotAnimation>(screen_centre, background_depth,
                                 OneShot{.sprite = slot("spr_storeroom_squirrel"),
                                         .callback = then(&Storeroom::begin_search),
                                         .callback_delay = pause_after_intro});
    }

    void begin_search() {
        next_stage();
        // The first callback stops the hints when the light is taken, the second arms them when a
        // free light is let go. A release while the light is locked on a number arms nothing;
        // see_off() does it after that number has left.
        light_ = create<Flashlight>(screen_centre, {}, then(&Actor::stop_hints), then(&Storeroom::arm_hint));
        arm_hint();
        play_voices({"g_nuts_pantry_1", "g_nuts_pantry_3"});
    }

    void next_stage() {
        ++stage_;
        finds_in_stage_ = 0;
        // Returns before the scenery is touched, so the last room stays up during the praise.
        if (stage_ == stage_count) return celebrate();

        snapshot_fade(game());
        set_scenery(background_, "spr_storeroom_bg_", background_depth);
        set_scenery(foreground_, "spr_storeroom_fg_", foreground_depth);
        destroy_all<HidingNumber>();
        for (int i = 1; i <= numbers_per_stage; ++i) {
            // Stage 1 with i = 2 makes the number 1 * 3 + 2 = 5.
            const auto number = create<HidingNumber>(screen_centre, {}, stage_ * numbers_per_stage + i);
            number->when_found = then([this, number] { count_find(*number); });
            number->when_gone = then([this, number] { see_off(*number); });
        }
    }

    void set_scenery(Ref<Backdrop>& layer, const std::string& name, double layer_depth) {
        // The layer is passed by reference, so the new backdrop replaces the old one in
        // background_ or foreground_ itself.
        layer.destroy();
        layer = create<Backdrop>(screen_centre, layer_depth, slot(name + std::to_string(stage_ + 1)));
    }

    void count_find(HidingNumber& number) {
        // The place is stored in the number because several may be walking off at once, and
        // see_off() must know which was found last.
        number.place_in_finds = ++finds_in_stage_;
        const int finds = stage_ * numbers_per_stage + finds_in_stage_;
        if (finds == 1) play_voice("g_nuts_pantry_2");
        if (std::ranges::find(cheered_finds, finds) != std::end(cheered_finds)) play_voice("g_nuts_pantry_4");
        // The stage counts from one but the find runs on across stages: the first find of the
        // second room reports "catch_2_4".
        report({fmt::format("catch_{}_{}", stage_ + 1, finds)});
    }

    void see_off(const HidingNumber& number) {
        // What counts is the order of finding, not how many numbers have left.
        if (number.place_in_finds == numbers_per_stage) next_stage();
        arm_hint();
    }

    void celebrate() {
        // The darkness goes with the light, so the praise is given in a lit room.
        light_.destroy();
        praise(then(&LevelController::finish), pause_after_praise);
    }

    void arm_hint() { idle_hint_timer.start(help_timer); }

    // next_stage() raises it before use, so the first call makes it 0.
    int stage_ = -1;
    int finds_in_stage_ = 0;  // in this stage_
    Ref<Flashlight> light_;
    Ref<Backdrop> background_;
    Ref<Backdrop> foreground_;
};

}  // namespace

RoomScript storeroom_room() { return controlled_by<Storeroom>(); }

}  // namespace tt

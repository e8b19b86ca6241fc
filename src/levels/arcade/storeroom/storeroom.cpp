#include "levels/arcade/storeroom/storeroom.h"

#include <fmt/core.h>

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

class rm_storeroom_control : public LevelController {
    OBJECT_TYPE(rm_storeroom_control, LevelController);

    rm_storeroom_control()
        : LevelController({.name = "store",
                           .family = Family::numbers,
                           .reports_run_count = true,
                           .ambient = "co7_fon",
                           .restarts_on_space = false}) {}

    void on_idle() override {
        if (light_ && light_->is_at_rest()) {
            if (const auto number = light_->nearest_hidden_number()) number->beckon(light_->depth - 1);
        }
        arm_hint();
    }

private:
    void start() override {
        create<OneShotAnimation>(screen_centre, background_depth,
                                 OneShot{.sprite = slot("spr_storeroom_squirrel"),
                                         .callback = then(&rm_storeroom_control::begin_search),
                                         .callback_delay = pause_after_intro});
    }

    void begin_search() {
        next_stage();
        light_ = create<rm_storeroom_flashlight>(screen_centre, {}, then(&Actor::stop_hints),
                                                 then(&rm_storeroom_control::arm_hint));
        arm_hint();
        play_voices({"g_nuts_pantry_1", "g_nuts_pantry_3"});
    }

    void next_stage() {
        ++stage;
        nuts_collected = 0;
        if (stage == stage_count) return celebrate();

        snapshot_fade(game());
        set_scenery(background_, "spr_storeroom_bg_", background_depth);
        set_scenery(foreground_, "spr_storeroom_fg_", foreground_depth);
        destroy_all<rm_storeroom_number>();
        for (int i = 1; i <= numbers_per_stage; ++i) {
            const auto number = create<rm_storeroom_number>(screen_centre, {}, stage * numbers_per_stage + i);
            number->when_found = then([this, number] { count_find(*number); });
            number->when_gone = then([this, number] { see_off(*number); });
        }
    }

    void set_scenery(Ref<Backdrop>& layer, const std::string& name, double layer_depth) {
        layer.destroy();
        layer = create<Backdrop>(screen_centre, layer_depth, slot(name + std::to_string(stage + 1)));
    }

    void count_find(rm_storeroom_number& number) {
        number.activated_number = ++nuts_collected;
        const int finds = stage * numbers_per_stage + nuts_collected;
        if (finds == 1) play_voice("g_nuts_pantry_2");
        if (finds == 3 || finds == 5 || finds == 8) play_voice("g_nuts_pantry_4");
        report({fmt::format("catch_{}_{}", stage + 1, finds)});
    }

    void see_off(const rm_storeroom_number& number) {
        if (number.activated_number == numbers_per_stage) next_stage();
        arm_hint();
    }

    void celebrate() {
        light_.destroy();
        praise(then(&LevelController::finish), pause_after_praise);
    }

    void arm_hint() { idle_hint_timer.start(help_timer); }

    int stage = -1;
    int nuts_collected = 0;  // in this stage
    Ref<rm_storeroom_flashlight> light_;
    Ref<Backdrop> background_;
    Ref<Backdrop> foreground_;
};

}  // namespace

RoomScript storeroom_room() { return controlled_by<rm_storeroom_control>(); }

}  // namespace tt

#include "levels/arcade/aquarium/aquarium.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/world/named_type.h"
#include "levels/arcade/aquarium/choice.h"
#include "levels/arcade/aquarium/food.h"
#include "levels/arcade/aquarium/score.h"
#include "levels/arcade/common/screen_catcher.h"

// The child picks a fish and taps it from pellet to pellet. It races a clumsy rival to ten.
namespace tt {
namespace {

constexpr double tank_depth = 10;
constexpr Vec2 child_start{412, 256};
constexpr Vec2 rival_start{800, 256};

constexpr Vec2 first_food_place{600, 200};
constexpr double first_food_speed = 0.1;
constexpr double slowest_food = 0.3;
constexpr double fastest_food = 1.5;
constexpr double boundary = 200;  // no food falls nearer to the sides
constexpr double spawn_height = -10;
constexpr double first_food_freq = seconds(5);
constexpr double least_food_freq = seconds(4);
constexpr double food_freq_loss = 1.0 / 60;

constexpr Vec2 food_search{512, 150};  // the hint and the rival go for the pellet nearest to this
constexpr double highest_hint = 50;
constexpr Vec2 hint_offset{0, 30};
constexpr Rect rival_playground{100, 50, 900, 400};
constexpr int quickest_aim = 40;

constexpr int pellets_for_first_cheer = 2;
constexpr int pause_after_praise = 20;

class aquarium_usr_input : public ScreenCatcher {
    OBJECT_TYPE(aquarium_usr_input, ScreenCatcher);

    aquarium_usr_input(Ref<LevelController> level, Callback on_tap)
        : ScreenCatcher(std::move(level)), on_tap_(std::move(on_tap)) {}

private:
    void on_finger_down() override { on_tap_(); }

    Callback on_tap_;
};

NAMED_TYPE(aquarium_bg, Backdrop);

class aquarium_control : public LevelController {
    OBJECT_TYPE(aquarium_control, LevelController);

    aquarium_control()
        : LevelController({.name = "aqua",
                           .family = Family::numbers,
                           .reports_run_count = true,
                           .ambient = "ln_aquarium_background",
                           .ambient_gain = 1,
                           .restarts_on_space = false}) {}

    void on_idle() override {
        if (step_ == Step::choosing) {
            show_tap_hand(random().pick(all<aquarium_choice>())->position);
            arm_hint();
        } else if (const auto food = nearest_food(game(), food_search, highest_hint); food && step_ != Step::won) {
            show_tap_hand(food->position + hint_offset);
            play_voice("g_aquarium_2", then(&aquarium_control::arm_hint));
        }
    }

private:
    enum class Step { choosing, tutorial, racing, won };

    void start() override {
        create<aquarium_bg>(screen_centre, tank_depth, slot("spr_aquarium_bg"));
        offer(FishColour::yellow, 0.25);
        offer(FishColour::purple, 0.75);
        arm_hint();
        play_voice("g_aquarium_5");
    }

    void offer(FishColour kind, double share_of_width) {
        create<aquarium_choice>({fit().game_width * share_of_width, screen_centre.y}, {}, kind,
                                then([this, kind] { choose(kind); }), then(&aquarium_control::begin_tutorial));
    }

    void choose(FishColour kind) {
        play_sound("tap_fx_btn");
        chosen_ = kind;
        each<aquarium_choice>([](aquarium_choice& choice) { choice.leave(); });
    }

    FishColour rival_colour() const { return chosen_ == FishColour::yellow ? FishColour::purple : FishColour::yellow; }

    void begin_tutorial() {
        if (step_ != Step::choosing) return;
        step_ = Step::tutorial;
        stop_hints();
        metrics().session_pair(Family::numbers,
                               {"aqua", "choose_fish", chosen_ == FishColour::yellow ? "yellow" : "maroon"});
        input_ = create<aquarium_usr_input>(screen_centre, {}, this, then(&aquarium_control::follow_tap));
        input_->begin_tutorial();

        fish_ = create<aquarium_pfish>(child_start, 0, chosen_, this);
        fish_->before_first_bite = then(&aquarium_control::begin_race);
        fish_->when_fed = then(&aquarium_control::score_for_child);
        fish_->when_swallowed = then([this] { input_->lock = false; });
        bar_ = create<aquarium_score>({}, {}, chosen_);
        rival_bar_ = create<aquarium_score>({}, {}, rival_colour());
        first_food_ = create<aquarium_food>(first_food_place, {}, first_food_speed);
        play_voices({"g_aquarium_1"}, then(&aquarium_control::demonstrate));
    }

    void demonstrate() {
        idle_hint_timer.start(1);
        fish_->send_to(first_food_->position);
    }

    void begin_race() {
        step_ = Step::racing;
        input_->finish_tutorial();
        rival_ = create<aquarium_cfish>(rival_start, 0, rival_colour());
        rival_->when_fed = then(&aquarium_control::score_for_rival);
        food_timer_.start(1);
        arm_aim();
        arm_hint();
    }

    void follow_tap() {
        stop_hints();
        arm_hint();
        fish_->send_to(input_->finger_at);
    }

    void drop_food() {
        const Vec2 place{random().real(boundary, ref_width - boundary), fit().view_y + spawn_height};
        create<aquarium_food>(place, {}, random().real(slowest_food, fastest_food));
        food_freq = std::max(least_food_freq, food_freq * (1 - food_freq_loss));
        food_timer_.start(food_freq);
    }

    void aim_rival() {
        const auto food = nearest_food(game(), food_search);
        rival_->send_to(food ? food->position + rival_miss()
                             : Vec2{random().real(rival_playground.left, rival_playground.right),
                                    random().real(rival_playground.top, rival_playground.bottom)});
        arm_aim();
    }

    // It aims below the pellet, and the wider the more it has eaten.
    Vec2 rival_miss() const {
        const int cscore = rival_bar_->bar_score;
        const double miss = random().real(cscore * 7, clamp(cscore + 2, 2, 10) * 30);
        return polar(miss, -random().real(30, 150));
    }

    // It thinks again the sooner the further it is behind.
    void arm_aim() {
        const int ease = std::clamp(rival_bar_->bar_score - bar_->bar_score + 10, 0, 10);
        aim_timer_.start(random().between(quickest_aim, quickest_aim + 10 * ease));
    }

    // Tells whether the fish has grown.
    bool count_pellet(aquarium_score& bar, AquariumFish& fish, std::string_view growth_report) {
        ++bar.bar_score;
        if (fish.phase >= bar.stage()) return false;
        fish.grow();
        report({fmt::format("{}_{}", growth_report, fish.phase)});
        return true;
    }

    void score_for_child() {
        input_->lock = true;
        if (count_pellet(*bar_, *fish_, "fish_grow")) play_voice("g_aquarium_4");
        if (bar_->pellets() == pellets_for_first_cheer) play_voice("g_aquarium_3");
        play_sound("ln_aquarium_bar_1");
        if (bar_->pellets() == aquarium_score::segment_count) win();
    }

    void score_for_rival() {
        count_pellet(*rival_bar_, *rival_, "enemy_fish_grow");
        play_sound("ln_aquarium_bar_2");
    }

    void win() {
        step_ = Step::won;
        input_->touch_enabled = false;
        rival_->phase = AquariumFish::last_phase;  // which ends its appetite
        praise(then(&LevelController::finish), pause_after_praise);
        report({"fish_grow_3"});
    }

    void arm_hint() { idle_hint_timer.start(step_ == Step::tutorial ? help_timer / 3 : help_timer); }

    Step step_ = Step::choosing;
    FishColour chosen_ = FishColour::yellow;
    double food_freq = first_food_freq;
    Ref<aquarium_usr_input> input_;
    Ref<aquarium_pfish> fish_;
    Ref<aquarium_cfish> rival_;
    Ref<aquarium_score> bar_;
    Ref<aquarium_score> rival_bar_;
    Ref<aquarium_food> first_food_;
    Timer food_timer_{this, &aquarium_control::drop_food};
    Timer aim_timer_{this, &aquarium_control::aim_rival};
};

}  // namespace

RoomScript aquarium_room() { return controlled_by<aquarium_control>(); }

}  // namespace tt

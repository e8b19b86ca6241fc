/*
 * Runs a loop of questions: next_number() draws a number, start_number() sets it running, a timer
 * brings two plates, and take_answer() sends it to the trampoline or lets it fall. The jumper's
 * hooks drive the rest: each bounce comes to count(), whose last one celebrates and leads to the
 * next number, while the end of a fall leads back to start_number() with the same one. The dim is
 * shared with the plates, which fade and go by it. After five right answers the level praises and
 * finishes.
 */
#include "levels/arcade/trampoline/trampoline.h"

#include <fmt/core.h>

#include <array>

#include "core/overlays/fades.h"
#include "core/scenery/animations.h"
#include "levels/arcade/trampoline/jumper.h"
#include "levels/arcade/trampoline/plate.h"
#include "levels/common/level_controller.h"

// A number runs through the meadow. The child taps the plate with as many nuts as it, and it bounces on the
// trampoline as often, counted aloud. Five numbers of 1 to 9, each once.
namespace tt {
namespace {

constexpr int numbers_per_visit = 5;
constexpr double controller_depth = 1;  // its dim lies over the scenery and under the number
constexpr double scenery_depth = 10;
constexpr double birds_depth = 9;
constexpr double number_depth = 0;
constexpr double plate_depth = -10;
constexpr double confetti_depth = -100;
constexpr Vec2 scene_origin{880, 235};  // of the scenery, the birds and the number alike
constexpr double scene_scale = 1.15;
constexpr std::array<Vec2, 2> plate_places{Vec2{470, 200}, Vec2{835, 200}};

constexpr int pause_after_start = 30;
constexpr int pause_after_praise = 15;
constexpr double plates_after_restart = seconds(2);
constexpr double next_after_silent_count = seconds(2);
constexpr double confetti_after_last_bounce = 15;
constexpr double slow_speed = 0.8;
constexpr double dim_step = 0.2;
constexpr double dim_darkest = 0.5;
constexpr double applause_gain = 0.3;
constexpr double applause_fade_ms = 300;
constexpr double fall_pitch = 1.2;

constexpr std::array<const char*, 9> number_words{"one", "two",   "three", "four", "five",
                                                  "six", "seven", "eight", "nine"};

class Trampoline : public LevelController {
    OBJECT_TYPE(Trampoline, LevelController, "batut_control");

    Trampoline() : LevelController({.name = "level_10_v0_10_5_batut", .ambient = Streamed::sunny_meadow}) {}

    void on_idle() override {
        if (const auto plate = right_plate()) show_tap_hand(plate->position);
        idle_hint_timer.start(help_timer);
    }

    // The dim fades in drawing, which runs without a window too.
    void on_draw(Canvas& canvas) override {
        // While dim_wanted_ holds, drawing goes on even at 0, or the dim could never start to
        // grow.
        if (!dim_wanted_ && dim_ <= 0) return;
        canvas.fill_rect(fit().rect(), {.colour = black, .alpha = dim_ * dim_darkest});
        // Five draws take dim_ from 0 to 1 or back; the screen gets half of it as alpha, at most
        // 0.5. The plates read the same value for their own fade.
        dim_ = approach(dim_, dim_wanted_ ? 1 : 0, dim_step);
    }

    void on_key(std::string_view key) override {
        if (key == "enter" && game().developer_aids()) return log_scene();
        LevelController::on_key(key);
    }

private:
    void start() override {
        depth = controller_depth;
        // The first plates come a frame after the opening line, where later ones wait two seconds.
        play_voice("mg_batut_start", then([this] { plates_timer_.start(1); }), {.pause = pause_after_start});
        scenery_ = make_scenery("spr_back", "action", scenery_depth);
        birds_ = {make_scenery("spr_birds", "action", birds_depth), make_scenery("spr_birds", "action_2", birds_depth)};
        number_ = create<TrampolineJumper>(scene_origin, number_depth,
                                           TrampolineJumper::Hooks{.on_bounce = [this](int k) { count(k); },
                                                                   .on_stand = then(&Trampoline::stand_still),
                                                                   .on_fallen = then(&Trampoline::try_again)});
        number_->scale = uniform(scene_scale);
        // The list must be full, and the actors made, before next_number(): an empty list goes
        // straight to the praise, and start_number() uses the scenery, birds and number unchecked.
        for (int n = 1; n <= TrampolineJumper::most; ++n) numbers_left_.push_back(n);
        next_number();
    }

    Ref<Scenery> make_scenery(const char* sprite, const char* animation, double at_depth) {
        auto scenery = create<Scenery>(scene_origin, at_depth, sprite, animation);
        scenery->scale = uniform(scene_scale);
        return scenery;
    }

    void next_number() {
        if (numbers_left_.empty() || answered_ >= numbers_per_visit)
            return praise(then(&LevelController::finish), pause_after_praise);
        // Both ends count, hence the size less 1: nine left give 0 to 8. Erasing the pick keeps a
        // number from being drawn twice, though a wrong answer repeats it without a new draw.
        const int pick = random().between(0, static_cast<int>(numbers_left_.size()) - 1);
        asked_ = numbers_left_[pick];
        numbers_left_.erase(numbers_left_.begin() + pick);
        start_number();
    }

    // The first number's plates wait for the opening line; later ones come after a short run.
    void start_number() {
        // failed_ is needed besides answered_: after a miss on the very first number answered_ is
        // still 0, and without it no timer would bring the plates back.
        if (answered_ > 0 || failed_) {
            plates_timer_.start(plates_after_restart);
            snapshot_fade(game());
            failed_ = false;
            if (audio().is_playing(applause_)) audio().fade_out(applause_, applause_fade_ms);
        }
        scenery_->animation_speed = 1;
        number_->run(asked_);
        // celebrate() sends the birds off, so the next run has to bring them back.
        for (const auto& flock : birds_) flock->show();
    }

    void show_plates() {
        dim_wanted_ = true;
        dim_ = 0;
        const int right_side = random().between(0, 1);
        for (int side = 0; side < 2; ++side) {
            plates_.push_back(create<NutPlate>(
                plate_places[side], plate_depth, side == right_side, asked_, [this] { return dim_; },
                [this](bool right) { take_answer(right); }));
        }
        play_voice(fmt::format("mg_batut_action_{}", number_words[asked_ - 1]));
        idle_hint_timer.start(help_timer);
    }

    // Empty between questions, as take_answer() clears the list, so a hint then shows no hand.
    Ref<NutPlate> right_plate() const {
        for (const auto& plate : plates_) {
            if (plate && plate->right && plate->touch_enabled) return plate;
        }
        return {};
    }

    void take_answer(bool right) {
        stop_voice();
        stop_hints();
        dim_wanted_ = false;
        for (const auto& plate : plates_) {
            // leave() only marks a plate, which destroys itself in a later draw once the dim is
            // back at 0. That is why dim_wanted_ has to fall as well.
            if (plate) plate->leave();
        }
        plates_.clear();
        right ? bounce() : fall();
    }

    void bounce() {
        report({"choose_amount", fmt::format("success_<{}>", asked_)});
        play_sound(Streamed::right_answer);
        number_->bounce();
        // Read after bounce() has raised it to 1.2, so that the meadow keeps pace with the run-up.
        scenery_->animation_speed = number_->animation_speed;
    }

    // For the number 3, bounces 1 and 2 are just counted; the third celebrates, and its voices
    // lead on to next_number(). For 1, the only bounce both slows the scene and ends the count.
    void count(int bounce) {
        if (bounce == 1) slow_down();
        if (bounce < asked_) {
            play_voice(count_voice(bounce));
            return;
        }
        celebrate();
        // With the sound off, a timer of two seconds takes the place of the voices' callback,
        // which otherwise moves the game on.
        if (!settings().sound) return next_timer_.start(next_after_silent_count);
        play_voices({count_voice(bounce), fmt::format("mg_merge_true_{}", random().between(1, 2))},
                    then(&Trampoline::next_number));
    }

    void slow_down() {
        // The bounces are timed by the number's frames, so this spaces out the count too: the 16
        // animation frames between bounces 1 and 2 last 20 at speed 0.8.
        number_->animation_speed = slow_speed;
        scenery_->animation_speed = slow_speed;
        number_->stop_running();
    }

    void stand_still() {
        scenery_->animation_speed = 0;
        number_->animation_speed = 1;
    }

    void celebrate() {
        for (const auto& flock : birds_) flock->fly_off();
        ++answered_;
        play_sound(Streamed::squirrel_cheers_1);
        confetti_timer_.start(confetti_after_last_bounce);
    }

    void throw_confetti() {
        create<Confetti>(screen_centre, confetti_depth, "action");
        create<Confetti>(screen_centre, confetti_depth, "action_2", false);
        applause_ = play_sound(Streamed::applause, {.gain = applause_gain});
    }

    void fall() {
        report({"choose_amount", fmt::format("fail_<{}>", asked_)});
        play_sound(Streamed::wrong_plate);
        play_voice("mg_batut_false");
        play_sound(Streamed::number_tumbles, {.pitch = fall_pitch});
        number_->fall();
    }

    void try_again() {
        // asked_ stays as it was, so the same number runs again; answered_ does not change either.
        failed_ = true;
        start_number();
    }

    void log_scene() const {
        each<Instance>([this](const Instance& thing) {
            logging(game(), LogLevel::info,
                    fmt::format("{} at {}, {} depth {} x scale {}", thing.type().name(), thing.position.x,
                                thing.position.y, thing.depth, thing.scale.x));
        });
        snapshot_fade(game());
    }

    Ref<Scenery> scenery_;
    std::array<Ref<Scenery>, 2> birds_;
    Ref<TrampolineJumper> number_;
    std::vector<Ref<NutPlate>> plates_;
    std::vector<int> numbers_left_;
    int asked_ = 1;
    int answered_ = 0;
    bool failed_ = false;
    bool dim_wanted_ = false;
    double dim_ = 0;
    SoundHandle applause_;
    Timer plates_timer_{this, &Trampoline::show_plates};
    Timer next_timer_{this, &Trampoline::next_number};
    Timer confetti_timer_{this, &Trampoline::throw_confetti};
};

}  // namespace

RoomScript trampoline_room() { return controlled_by<Trampoline>({.nut_counter = true}); }

}  // namespace tt

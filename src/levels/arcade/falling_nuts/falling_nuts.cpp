/*
 * Plays four rounds in which a number catches as many nuts as its value. The first round opens
 * with a countdown that advances as it is drawn; after it, drop_timer_ releases each nut through
 * drop_nut. A nut ends in count_nut or miss, and both lead to the next drop, the first by way of a
 * spoken count and check_number. Pads are numbered from 1 throughout, so arrays are read at the
 * pad's number less one.
 */
#include "levels/arcade/falling_nuts/falling_nuts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/scenery/animations.h"
#include "levels/arcade/falling_nuts/pads.h"
#include "levels/arcade/falling_nuts/runner.h"
#include "levels/common/level_controller.h"

// A number stands on one of five pads. Nuts fall one at a time over another pad, which glows; the child taps it and
// the number runs to catch the nut. Four numbers of 1 to 9 each catch as many nuts as they say.
namespace tt {
namespace {

const TypeName<Backdrop> background{"nuts_fall_back"};
constexpr Vec2 background_place{550, 193};
constexpr Vec2 background_scale{1.05, 1.1};
constexpr double background_depth = 10;

constexpr double pad_xs[] = {150, 331, 512, 693, 874};
constexpr double pad_y = 399;
constexpr int pad_count = 5;
constexpr int first_pad = 4;  // where the number starts
constexpr double number_y = 386;
// The number's pad, by its x.
constexpr double pad_bounds[] = {245, 420, 605, 785};

constexpr int task_count = 4;
constexpr int largest_number = 9;
// Read at the number in play less one, so there must be an entry for each number up to
// largest_number.
constexpr const char* falling_things[largest_number] = {"spr_nut1", "spr_nut2", "spr_nut3", "spr_apple", "spr_pear",
                                                        "spr_cone", "spr_nut1", "spr_pear", "spr_cone"};

constexpr double depth_after_countdown = 2;  // behind the pads and the number
constexpr double digit_step = 0.1;
constexpr double digit_hold = 31;
constexpr double glow_y = 199;
constexpr double glow_step = 0.08;
constexpr double glow_margin = 10;
constexpr Colour glow_colour = Colour::hex(0xffd84d);
constexpr double above_view = 50;
constexpr double view_heights_per_fall = 170;  // frames that a nut takes to fall one view's height
constexpr double hint_y = 369;
constexpr double hint_after_miss = seconds(1) + 5;
constexpr int pause_after_count = 30;
constexpr int pause_after_praise = 15;
constexpr int draws_before_giving_up = 5;
constexpr Vec2 confetti_place = screen_centre;
constexpr double confetti_depth = -100;

// Three, two, one, drawn in the middle: each digit grows, stays a moment and shrinks.
class Countdown {
public:
    // True on the frame on which a digit reaches full size.
    bool advance() {
        // Each call is one step: a digit grows by 0.1 a call to full size, rests for 31 calls,
        // then shrinks again.
        if (holding_ > 0) {
            --holding_;
            return false;
        }
        scale_ = std::clamp(scale_ + (growing_ ? digit_step : -digit_step), 0.0, 1.0);
        if (growing_ && at_least(scale_, 1)) {
            growing_ = false;
            holding_ = digit_hold;
            return true;
        }
        // The digit changes only at size zero, so the swap is not seen. After 1 it becomes 0,
        // which over() reports.
        if (!growing_ && scale_ <= 0) {
            --digit_;
            growing_ = true;
        }
        return false;
    }
    bool over() const { return digit_ == 0; }
    int digit() const { return digit_; }
    double scale() const { return scale_; }

private:
    int digit_ = 3;
    double scale_ = 0;
    bool growing_ = true;
    double holding_ = 0;
};

class FallingNuts : public LevelController {
    OBJECT_TYPE(FallingNuts, LevelController, "nuts_fall_control");

    FallingNuts() : LevelController({.name = "level_9_v0_10_5_nutsfall", .ambient = Streamed::sunny_meadow}) {}

    // Points at the pad of the latest nut; target_pad_ starts at 1, so the index is valid even
    // before the first drop.
    void on_idle() override { show_tap_hand({pad_xs[target_pad_ - 1], hint_y}); }

    void on_draw(Canvas& canvas) override {
        // The countdown moves on with each draw, so its pace is that of drawing.
        if (countdown_) draw_countdown(canvas);
        if (glowing_) draw_glow(canvas);
    }

    void on_key(std::string_view key) override {
        LevelController::on_key(key);
        if (key == "enter" && game().developer_aids()) log_layout();
    }

private:
    void start() override {
        auto back = create(background, background_place, background_depth, slot("spr_back"));
        back->scale = background_scale;
        back->play("idle");
        for (int i = 1; i <= pad_count; ++i) {
            // Pads are stored in order, so pad i is at pads_[i - 1], which drop_nut relies on.
            pads_.push_back(create<Pad>({pad_xs[i - 1], pad_y}, {}, i, [this](Pad& pad) { send_number(pad); }));
        }
        create<PadUnderlay>();
        // The number starts on pad 4, at x 693. Its callback lifts the busy flag that next_number
        // sets on the pads.
        number_ = create<RunningNumber>({pad_xs[first_pad - 1], number_y}, {}, then(&FallingNuts::free_pads));
        for (int n = 1; n <= largest_number; ++n) numbers_.push_back(n);
        next_number();
    }

    void next_number() {
        // Reset before anything else: check_number below compares it with the new number, and as
        // numbers are at least 1 it starts a drop and does not call back here.
        caught_ = 0;
        if (++task_ > task_count) {
            // No more runs may start while the closing praise plays and leads to finish.
            for (const auto& pad : pads_) pad->touch_enabled = false;
            return praise(then(&LevelController::finish), pause_after_praise);
        }
        // Both ends of the range are included, hence size less one. The pick is then erased, so no
        // number comes twice in a game.
        const auto pick = numbers_.begin() + random().between(0, static_cast<int>(numbers_.size()) - 1);
        number_in_play_ = *pick;
        numbers_.erase(pick);
        if (task_ == 1) {
            // The first nut waits for the spoken introduction and then for the countdown, so
            // check_number is not called in this branch.
            play_voices({"mg_osadki_frukti_start", "mg_osadki_frukti_action", "mg_osadki_action"},
                        then(&FallingNuts::start_countdown));
            number_->show(number_in_play_);
            set_pads_busy(true);
        } else {
            praise();
            set_pads_busy(true);
            number_->change_to(number_in_play_);
            check_number();
        }
    }

    void start_countdown() { countdown_.emplace(); }

    void draw_countdown(Canvas& canvas) {
        // The digit is spoken at the moment it reaches full size, once for each of 3, 2 and 1.
        if (countdown_->advance()) play_voice(count_voice(countdown_->digit()));
        // Leaves before drawing, since end_countdown has emptied countdown_ and there is no digit
        // 0 to show.
        if (countdown_->over()) return end_countdown();
        const double size = countdown_->scale();
        // One value serves as scale and opacity, so a digit fades in as it grows.
        canvas.draw(slot(fmt::format("spr_num_{}", countdown_->digit())), screen_centre,
                    {.scale = uniform(size), .alpha = size});
    }

    void end_countdown() {
        countdown_.reset();
        play_voice(fmt::format("mg_osadki_begin_{}", random().between(1, 4)));
        depth = depth_after_countdown;
        // The first nut follows almost at once; later ones wait for one or two seconds.
        drop_timer_.start(5);
        set_pads_busy(false);
    }

    void drop_nut() {
        // A nut over the number's own pad would need no run, so another pad is drawn.
        const int standing_on = pad_of(number_->position.x);
        int target = random().between(1, pad_count);
        for (int draws = 1; target == standing_on; ++draws) {
            if (draws == draws_before_giving_up) {
                logging(game(), LogLevel::debug, "wtf");
                // After five draws of the same pad the choice falls on a neighbour, which ends the
                // loop: from pad 2 it is pad 3, and from pad 5, the last, it is pad 4.
                target = standing_on == pad_count ? standing_on - 1 : standing_on + 1;
            } else {
                target = random().between(1, pad_count);
            }
        }
        target_pad_ = target;
        // Fixed at the drop, as the number may have moved by the time the result is reported. From
        // pad 4 to pad 1 it is 3.
        distance_ = std::abs(target - standing_on);
        const auto& pad = *pads_[target - 1];
        const SpriteRef glow = slot("spr_svet");
        // Fits the glow to the pad plus a margin: a pad 110 wide and a glow picture 240 wide give
        // 120 / 240 = 0.5. Without a picture the scale stays 1.
        glow_scale_ = glow ? (pad.size().x + glow_margin) / glow->size().x : 1;
        glowing_ = true;
        glow_alpha_ = 0;
        glow_change_ = glow_step;
        // The nut starts 50 above the visible top, at a speed that depends on the view's height:
        // 680 units over 170 frames is 4 a frame.
        create<FallingNut>(
            {pad.position.x, fit().view_y - above_view}, {}, slot(falling_things[number_in_play_ - 1]),
            (fit().view_y2 - fit().view_y) / view_heights_per_fall,
            FallingNut::Hooks{.on_caught = then(&FallingNuts::count_nut), .on_landed = then(&FallingNuts::miss)});
    }

    // Pulses over the pad that the nut falls on, until the number gets there.
    void draw_glow(Canvas& canvas) {
        const double x = pad_xs[target_pad_ - 1];
        if (equal(number_->position.x, x)) {
            glowing_ = false;
            return;
        }
        // From 0 the opacity passes 1 on the thirteenth step, at 1.04, and only then turns, so it
        // may overshoot either end by less than a step.
        glow_alpha_ += glow_change_;
        if (glow_alpha_ >= 1) glow_change_ = -glow_step;
        if (glow_alpha_ <= 0) glow_change_ = glow_step;
        const auto flat = canvas.with(FlatColour{glow_colour});
        canvas.draw(slot("spr_svet"), {x, glow_y}, {.scale = uniform(glow_scale_), .alpha = glow_alpha_});
    }

    void send_number(Pad& pad) {
        number_->run_to(pad.position.x);
        // The number runs to a wrong pad too, but the hint and the glow stay until the right one
        // is tapped.
        if (pad.index != target_pad_) return;
        stop_hints();
        glowing_ = false;
    }

    void count_nut() {
        ++caught_;
        report({fmt::format("catch_<{}>", number_in_play_), fmt::format("success_<{}>", distance_)});
        glowing_ = false;
        // check_number waits for the spoken count, so no new nut falls while it is being said.
        play_voice(count_voice(caught_), then(&FallingNuts::check_number), {.pause = pause_after_count});
        // The confetti below is for the last nut of a number only; the next number still comes
        // through check_number.
        if (caught_ != number_in_play_) return;
        create<Confetti>(confetti_place, confetti_depth, "action", true);
        create<Confetti>(confetti_place, confetti_depth, "action_2", false);
    }

    void check_number() {
        // Reached after each catch and also at the start of later rounds, when caught_ is 0 and
        // this only sets the timer.
        if (caught_ >= number_in_play_) return next_number();
        drop_timer_.start(seconds(2));
    }

    void miss() {
        glowing_ = false;
        drop_timer_.start(seconds(1));
        // Runs five longer than the drop timer, so drop_nut has already picked the new target_pad_
        // when the hand appears.
        idle_hint_timer.start(hint_after_miss);
        report({fmt::format("catch_<{}>", number_in_play_), fmt::format("fail_<{}>", distance_)});
    }

    void free_pads() { set_pads_busy(false); }
    void set_pads_busy(bool busy) {
        for (const auto& pad : pads_) pad->busy = busy;
    }

    static int pad_of(double x) {
        // The pad's number is one more than the count of bounds at or left of x: 693 is first
        // below 785, the fourth bound, so pad 4; 874 is below none, so pad 5. An x of exactly 245
        // belongs to pad 2.
        const auto* bound = std::ranges::find_if(pad_bounds, [x](double edge) { return x < edge; });
        return static_cast<int>(bound - std::begin(pad_bounds)) + 1;
    }

    void log_layout() const {
        game().world.each(Instance::object_type, [this](Instance& each) {
            // Lists only what belongs to this scene: persistent objects, the controller itself and
            // the home button are left out.
            if (each.persistent || &each == this || each.type().name() == "btnHome") return;
            log_debug(game(), fmt::format("{} {} {} {} {}", each.type().name(), each.position.x, each.position.y,
                                          each.depth, each.scale.x));
        });
    }

    int task_ = 0;
    int number_in_play_ = 0;
    int caught_ = 0;
    int target_pad_ = 1;
    int distance_ = 1;  // in pads, from the number to the nut when it was dropped
    bool glowing_ = false;
    double glow_alpha_ = 0;
    double glow_change_ = glow_step;
    double glow_scale_ = 1;
    std::optional<Countdown> countdown_;
    // Starts as 1 to 9 and loses one a round, so four rounds cannot empty it.
    std::vector<int> numbers_;  // not yet played
    std::vector<Ref<Pad>> pads_;
    Ref<RunningNumber> number_;
    Timer drop_timer_{this, &FallingNuts::drop_nut};
};

}  // namespace

RoomScript falling_nuts_room() { return controlled_by<FallingNuts>(); }

}  // namespace tt

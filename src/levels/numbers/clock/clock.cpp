/*
 * Plays the scene as a chain of timers and callbacks: the number hides in the bag, flies out, gets
 * a drag handle, is thanked once it lands, and then the level ends. Number 20 branches off at that
 * end into voices, a dial to set, a celebration and the change of room. Before the chain starts,
 * the board is filled with the numbers already home, judged from the current number and the
 * progress. Idle hints run beside the chain, armed by the spoken request and again after a miss.
 */
#include "levels/numbers/clock/clock.h"

#include <algorithm>

#include "core/overlays/fades.h"
#include "core/scenery/animations.h"
#include "core/scenery/bag.h"
#include "hub/daily/daily.h"
#include "levels/numbers/clock/board.h"
#include "levels/numbers/clock/dial.h"
#include "levels/numbers/clock/handle.h"
#include "levels/numbers/common/number_scene.h"
#include "progress/analytics.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "scene/room_change.h"

// The last room of a number's chain: the number leaves the bag, and the child drags it home to its place.
// With 20 they are all back, and the child sets the clock going again.
namespace tt {
namespace {

constexpr double room_depth = 10;
constexpr double squirrel_depth = -10;
constexpr Vec2 bag_place{729, 430};
constexpr double bag_depth = -1;
constexpr double bag_scale = 0.9;
constexpr double hands_aside = -25;  // so that they do not cover the 12

constexpr double number_delay = 10;
constexpr double request_delay = 10;
constexpr double hint_delay = seconds(8);
constexpr int pause_after_thanks = 20;
constexpr double longest_thanks = seconds(5);
constexpr double pause_without_sound = 45;
constexpr std::array thanks_voices{"gc_thanks_1", "gc_thanks_2", "gc_thanks_5", "gc_thanks_6"};

// Where a child might put the 0 instead: on the 10, which has one.
constexpr Vec2 zero_of_ten{380, 94};
constexpr double zero_of_ten_reach = 20;

constexpr double dial_delay = 10;
constexpr double celebration = seconds(2);
constexpr ColourFade white_flash{.speed_in = 0.2, .speed_out = 0.6, .colour = white};

// What stands in zero's place on the shelf.
class ZeroPlace : public Actor {
    OBJECT_TYPE(ZeroPlace, Actor, "g13_background");

    explicit ZeroPlace(bool kept_for_zero) : kept_for_zero_(kept_for_zero) {}

    void on_create() override {
        set_sprite(slot("g13_back_"));
        animation_speed = 0;
        set_frame(kept_for_zero_ ? 0 : 1);
    }

private:
    bool kept_for_zero_;
};

class ClockScene : public NumberScene {
    OBJECT_TYPE(ClockScene, NumberScene, "g13_control");

    ClockScene() : NumberScene("clock") {}

    void on_idle() override {
        show_drag_hand({newcomer_->position, newcomer_->spot()});
        // Starts its own timer again, so the hint returns until picking the number up stops it.
        idle_hint_timer.start(hint_delay);
    }

private:
    void start() override {
        room_ = create<Backdrop>(screen_centre, room_depth, slot("spr_g13_clock"), slot("spr_g13_background"));
        hands_ = create<ClockHands>(clock_centre);
        if (number() >= 12 && number() < last_number) hands_->point(hands_aside);
        make_board();
        bag_ = create<Bag>(bag_place, bag_depth, BagSetup{.rustle = Rustle::never});
        bag_->scale = uniform(bag_scale);
        analytics_finish_stage(game());
        next_level_ = state<Progress>().level_after();
        // For a number outside 0 to 20 the room keeps its clock and bag, but nothing leaves the
        // bag and no timer starts.
        if (number() < 0 || number() > last_number) return;
        newcomer_ = create<ClockNumber>({}, {}, number());
        newcomer_->hide_in_bag();
        number_timer_.start(number_delay);
    }

    void make_board() {
        const auto& progress = state<Progress>();
        const int zero_level = progress.index_in_track(Room::rescue_0);
        // Zero counts as met when it is the current number, or when the last level entered stands
        // at or after zero's in the track.
        const bool has_met_zero = number() == 0 || progress.index_in_track(progress.last_entered_level()) >= zero_level;
        create<ZeroPlace>(number_spots[0], room_depth - 1, has_met_zero);

        // Zero is rescued after 9, unless its level opens the track.
        const int first_absent = number() == 0 && zero_level > 1 ? 10 : std::min(number(), last_number + 1);
        for (int value = has_met_zero ? 0 : 1; value < first_absent; ++value) {
            if (value != number()) create<ClockNumber>({}, {}, value)->stand_in_place();
        }
    }

    void let_number_out() {
        newcomer_->fly_out(then(&ClockScene::offer_number));
        bag_->open();
        play_sound(Sound::number_leaves_bag);
        // Counts from the start of the flight. The path is over 300 units long, about 20 frames at
        // speed 16, so the request comes while the number is still in the air.
        request_timer_.start(request_delay);
    }

    void ask_to_place() {
        play_voice("gg_putinplace_" + std::to_string(number()));
        idle_hint_timer.start(hint_delay);
        room_->play("wait_" + std::to_string(number()));
        create<OneShotAnimation>(screen_centre, squirrel_depth,
                                 OneShot{.sprite = load_sprite("spr_squirrel", state<Wardrobe>().front_view()),
                                         .animation_names = {"action_indicate_clock"},
                                         .skin_name = state<Wardrobe>().skin()});
    }

    // Called at the end of the flight, so the handle is created where the number waits.
    void offer_number() {
        handle_ = create<NumberHandle>(newcomer_->position, {}, newcomer_);
        handle_->when_picked_up = then(&Actor::stop_hints);
        handle_->when_hit = then(&ClockScene::note_hit);
        handle_->when_missed = then(&ClockScene::note_miss);
        handle_->when_landed = then(&ClockScene::thank);
    }

    void note_hit() {
        report({number() == 0 ? "attempts_" + std::to_string(handle_->drag_attempt)
                              : "match_clock" + std::to_string(number())});
    }

    void note_miss() {
        // A 0 let go at (390, 94) is 10 away from the zero of the 10 and is reported as a match
        // with it; one at (410, 94) is 30 away and is not.
        if (number() == 0 && less(distance(handle_->position, zero_of_ten), zero_of_ten_reach)) {
            report({"match_clock10"});
        }
        // Picking the number up stopped the hints, so a miss has to arm them again.
        idle_hint_timer.start(hint_delay);
    }

    void thank() {
        room_->play("idle");
        thanks_ =
            play_voice(random().pick(thanks_voices), then(&ClockScene::end_thanks), {.pause = pause_after_thanks});
        thanks_timer_.start(longest_thanks);
    }

    // By the voice or by the timer, whichever comes first.
    void end_thanks() {
        // Removing the voice and the timer together keeps the other one from calling this again,
        // which would start end_timer_ anew.
        thanks_.destroy();
        thanks_timer_.cancel();
        // With sound on 1 frame is enough after the voice; with it off 45 frames give the pause.
        end_timer_.start(settings().sound ? 1 : pause_without_sound);
    }

    void end() { number() == last_number ? introduce_final_clock() : end_level(game()); }

    void introduce_final_clock() {
        analytics_finish_stage(game());
        // Opens a stage of its own for the dial, which leave_for_outro() finishes.
        analytics_begin_stage(game(), "r_watch_start");
        play_voices({"gv_clock_1", "gv_clock_2", "gv_clock_3"}, then([this] { dial_timer_.start(dial_delay); }));
    }

    void offer_dial() {
        report_final("enter");
        play_voice("gv_clock_4");
        hands_->unlock();
        create_dial(game(), {.hands = hands_,
                             .when_first_touched = then([this] { report_final("start_match_1"); }),
                             .when_set = then(&ClockScene::celebrate)});
    }

    void celebrate() {
        play_sound(Sound::clock_is_set);
        play_voice("gv_clock_5");
        // Brings the placed numbers from depth 1 to 0, the new 20 among them.
        each<ClockNumber>([](ClockNumber& figure) { figure.depth = 0; });
        hands_->spin();
        room_->play("tick");
        // The hands spin for 2 seconds before the flash starts, and the flash's callback then
        // leaves the room.
        flash_timer_.start(celebration);
    }

    void leave_for_outro() {
        analytics_finish_stage(game());
        report_final("finish_match_12");
        go_on_to(Room::numbers_outro);
        state<Daily>().count_finished_level();
        state<Shop>().grow_hungrier(next_level_);
    }

    void report_final(const char* step) const {
        // In a first session both events go out, so the all_sessions count includes first sessions
        // too.
        if (metrics().first_session()) metrics().send_event("final", {"first_session", "final_clock", step});
        metrics().send_event("final", {"all_sessions", "final_clock", step});
    }

    Ref<Backdrop> room_;
    Ref<ClockHands> hands_;
    Ref<Bag> bag_;
    Ref<ClockNumber> newcomer_;
    Ref<NumberHandle> handle_;
    Ref<Voice> thanks_;
    Room next_level_ = Room::none;

    Timer number_timer_{this, &ClockScene::let_number_out};
    Timer request_timer_{this, &ClockScene::ask_to_place};
    Timer thanks_timer_{this, &ClockScene::end_thanks};
    Timer end_timer_{this, &ClockScene::end};
    Timer dial_timer_{this, &ClockScene::offer_dial};
    Timer flash_timer_{this, [this] { colour_fade(game(), then(&ClockScene::leave_for_outro), white_flash); }};
};

}  // namespace

RoomScript clock_room() { return controlled_by<ClockScene>(); }

}  // namespace tt

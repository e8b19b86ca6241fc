#include "levels/numbers/bathroom/bathroom.h"

#include "core/scenery/animations.h"
#include "core/utilities.h"
#include "levels/numbers/bathroom/tools.h"
#include "progress/analytics.h"
#include "progress/shop.h"

namespace tt {
namespace {

using enum Shown;

constexpr Vec2 squirrel_place{670, 292};
constexpr Vec2 soap_place{112, 452};
constexpr Vec2 shower_place{950, 50};
constexpr Vec2 shower_holder_place{988, 116};
constexpr Vec2 towel_place{880, 254};
constexpr Vec2 towel_holder_place{880, 191};

constexpr double wall_depth = 100;
constexpr double shower_holder_depth = -3;
constexpr double towel_depth = -0.5;  // over its rail
constexpr double squirrel_depth = -15;
constexpr double squirrel_scale = 0.68;
constexpr double scale_of_0_4_and_6 = 0.9;

constexpr double frames_until_bag_is_open = 55;
constexpr double frames_until_complaint = 10;
constexpr int last_pop_it_number = 10;

class g11_background : public Backdrop {
    OBJECT_TYPE(g11_background, Backdrop);

    using Backdrop::Backdrop;
};

// The squirrel brings her bag and leaves it there.
class g11_bag : public Actor {
    OBJECT_TYPE(g11_bag, Actor);

    g11_bag() {
        depth = squirrel_depth;
        scale = uniform(squirrel_scale);
    }
    void on_create() override {
        set_sprite(slot("spr_squirrel"));
        dress_squirrel(*this);
        play("action_rukzak_show");
    }
    void on_animation_end() override { hold_last_frame(); }
};

class g11_num_layer : public NumberLayer {
    OBJECT_TYPE(g11_num_layer, NumberLayer);

    using NumberLayer::NumberLayer;
};

struct Coats {
    Shown mud = nowhere;
    Shown soap = nowhere;
    Shown water = nowhere;
};

class g11_number : public TracedNumber {
    OBJECT_TYPE(g11_number, TracedNumber);

    void on_create() override {
        Base::on_create();
        set_sprite(slot("spr_g11_number"));
        if (one_of(journey().game_set, 0, 4, 6)) scale = uniform(scale_of_0_4_and_6);
        layer_mud_ = add_layer<g11_num_layer>("4", 1);
        layer_soap_ = add_layer<g11_num_layer>("3", 2);
        layer_water_ = add_layer<g11_num_layer>("2", 3);
        add_layer<g11_num_layer>("5", 4);  // the face
    }

    void wear(const Coats& coats) {
        layer_mud_->shown = coats.mud;
        layer_soap_->shown = coats.soap;
        layer_water_->shown = coats.water;
    }

private:
    Ref<NumberLayer> layer_mud_;
    Ref<NumberLayer> layer_soap_;
    Ref<NumberLayer> layer_water_;
};

class g11_control : public TracingScene {
    OBJECT_TYPE(g11_control, TracingScene);

    g11_control() : TracingScene("bathroom") {}

private:
    void start() override {
        create<g11_background>(TracedNumber::home, wall_depth, slot("spr_g11_background"));
        create<Backdrop>(towel_holder_place, 0, slot("spr_g11_towel_holder"));
        create<Backdrop>(shower_holder_place, shower_holder_depth, slot("spr_g11_shower_holder"));
        soap_ = create<g11_soap>(soap_place, 0, this);
        shower_ = create<g11_shower>(shower_place, 0, this);
        towel_ = create<g11_towel>(towel_place, towel_depth, this);
        create<g11_bag>(squirrel_place);
        trace_timer_.start(1);
        entry_timer_.start(frames_until_bag_is_open);
    }

    // Without a trace there is no bath, and no iron either, for it would read the same file.
    void check_trace() {
        if (!read_trace("g11")) go_on_to(number() <= last_pop_it_number ? Room::popit : Room::clock);
    }

    void let_number_out() {
        number_ = create<g11_number>(TracedNumber::home);
        number_->wear({.mud = everywhere});
        number_->perform("action_1", then(&g11_control::lather));
        play_sound(Sound::dirty_number_appears);
        complaint_timer_.start(frames_until_complaint);
    }

    void complain() { play_voices({"gg_wash_dirty_" + std::to_string(number())}); }

    void lather() {
        play_voice(random().coin() ? "gg_wash_soap" : for_digits("gg_wash_dosoap"));
        hand_over(*soap_, {.mud = everywhere, .soap = where_traced},
                  then([this] { enjoy({.mud = everywhere, .soap = everywhere}, then(&g11_control::rinse)); }));
    }

    void rinse() {
        analytics_finish_stage(game());
        analytics_begin_stage(game(), "r_wash_shower");
        play_voice("gg_wash_water");
        hand_over(*shower_, {.mud = where_untraced, .soap = where_untraced, .water = where_traced},
                  then([this] { enjoy({.water = everywhere}, then(&g11_control::dry)); }));
    }

    void dry() {
        analytics_finish_stage(game());
        analytics_begin_stage(game(), "r_wash_towel");
        play_voice(for_digits("gg_wash_cloth"));
        hand_over(*towel_, {.water = where_untraced}, then(&g11_control::rejoice));
    }

    void hand_over(trace_pointer& tool, const Coats& coats, Callback on_done) {
        log_debug(game(), "NEW STAGE");
        number_->hold_still();
        number_->wear(coats);
        idle_hint_timer.start(help_timer);
        tool.start(number_, std::move(on_done));
    }

    void end_task(const Coats& coats) {
        log_debug(game(), "NEW STAGE");
        stop_hints();
        number_->wear(coats);
    }

    void enjoy(const Coats& coats, Callback next) {
        end_task(coats);
        number_->perform("happy_2", std::move(next));
    }

    void rejoice() {
        end_task({});
        praise();
        number_->laugh();
        number_->perform("action_2", then(&g11_control::see_number_off));
    }

    void see_number_off() {
        number_.destroy();
        end_timer_.start(1);
    }

    void go_on() {
        analytics_finish_stage(game());
        go_on_to(number() <= last_pop_it_number ? Room::popit : Room::iron);
    }

    std::string for_digits(const std::string& voice) const { return number() < 10 ? voice : voice + "_num"; }

    Ref<g11_number> number_;
    Ref<g11_soap> soap_;
    Ref<g11_shower> shower_;
    Ref<g11_towel> towel_;
    Timer trace_timer_{this, &g11_control::check_trace};
    Timer entry_timer_{this, &g11_control::let_number_out};
    Timer complaint_timer_{this, &g11_control::complain};
    Timer end_timer_{this, &g11_control::go_on};
};

}  // namespace

RoomScript bathroom_room() { return controlled_by<g11_control>(); }

}  // namespace tt

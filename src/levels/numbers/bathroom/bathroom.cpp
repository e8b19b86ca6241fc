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

const TypeName<Backdrop> bathroom_wall{"g11_background"};

// The squirrel brings her bag and leaves it there.
class SquirrelWithBag : public Actor {
    OBJECT_TYPE(SquirrelWithBag, Actor, "g11_bag");

    SquirrelWithBag() {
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

const TypeName<NumberLayer> bath_layer{"g11_num_layer"};

struct Coats {
    Shown mud = nowhere;
    Shown soap = nowhere;
    Shown water = nowhere;
};

class MuddyNumber : public TracedNumber {
    OBJECT_TYPE(MuddyNumber, TracedNumber, "g11_number");

    void on_create() override {
        Base::on_create();
        set_sprite(slot("spr_g11_number"));
        if (one_of(journey().game_set, 0, 4, 6)) scale = uniform(scale_of_0_4_and_6);
        layer_mud_ = add_layer(bath_layer, "4", 1);
        layer_soap_ = add_layer(bath_layer, "3", 2);
        layer_water_ = add_layer(bath_layer, "2", 3);
        add_layer(bath_layer, "5", 4);  // the face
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

class BathroomScene : public TracingScene {
    OBJECT_TYPE(BathroomScene, TracingScene, "g11_control");

    BathroomScene() : TracingScene("bathroom") {}

private:
    void start() override {
        create(bathroom_wall, TracedNumber::home, wall_depth, slot("spr_g11_background"));
        create<Backdrop>(towel_holder_place, 0, slot("spr_g11_towel_holder"));
        create<Backdrop>(shower_holder_place, shower_holder_depth, slot("spr_g11_shower_holder"));
        soap_ = create<Soap>(soap_place, 0, this);
        shower_ = create<Shower>(shower_place, 0, this);
        towel_ = create<Towel>(towel_place, towel_depth, this);
        create<SquirrelWithBag>(squirrel_place);
        trace_timer_.start(1);
        entry_timer_.start(frames_until_bag_is_open);
    }

    // Without a trace there is no bath, and no iron either, for it would read the same file.
    void check_trace() {
        if (!read_trace("g11")) go_on_to(number() <= last_popit_number ? Room::popit : Room::clock);
    }

    void let_number_out() {
        number_ = create<MuddyNumber>(TracedNumber::home);
        number_->wear({.mud = everywhere});
        number_->perform("action_1", then(&BathroomScene::lather));
        play_sound(Sound::dirty_number_appears);
        complaint_timer_.start(frames_until_complaint);
    }

    void complain() { play_voices({"gg_wash_dirty_" + std::to_string(number())}); }

    void lather() {
        play_voice(random().coin() ? "gg_wash_soap" : for_digits("gg_wash_dosoap"));
        hand_over(*soap_, {.mud = everywhere, .soap = where_traced},
                  then([this] { enjoy({.mud = everywhere, .soap = everywhere}, then(&BathroomScene::rinse)); }));
    }

    void rinse() {
        analytics_finish_stage(game());
        analytics_begin_stage(game(), "r_wash_shower");
        play_voice("gg_wash_water");
        hand_over(*shower_, {.mud = where_untraced, .soap = where_untraced, .water = where_traced},
                  then([this] { enjoy({.water = everywhere}, then(&BathroomScene::dry)); }));
    }

    void dry() {
        analytics_finish_stage(game());
        analytics_begin_stage(game(), "r_wash_towel");
        play_voice(for_digits("gg_wash_cloth"));
        hand_over(*towel_, {.water = where_untraced}, then(&BathroomScene::rejoice));
    }

    void hand_over(TracingTool& tool, const Coats& coats, Callback on_done) {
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
        number_->perform("action_2", then(&BathroomScene::see_number_off));
    }

    void see_number_off() {
        number_.destroy();
        end_timer_.start(1);
    }

    void go_on() {
        analytics_finish_stage(game());
        go_on_to(number() <= last_popit_number ? Room::popit : Room::iron);
    }

    std::string for_digits(const std::string& voice) const { return number() < 10 ? voice : voice + "_num"; }

    Ref<MuddyNumber> number_;
    Ref<Soap> soap_;
    Ref<Shower> shower_;
    Ref<Towel> towel_;
    Timer trace_timer_{this, &BathroomScene::check_trace};
    Timer entry_timer_{this, &BathroomScene::let_number_out};
    Timer complaint_timer_{this, &BathroomScene::complain};
    Timer end_timer_{this, &BathroomScene::go_on};
};

}  // namespace

RoomScript bathroom_room() { return controlled_by<BathroomScene>(); }

}  // namespace tt

#include "levels/numbers/polish/polish.h"

#include <fmt/core.h>

#include "core/scenery/animations.h"
#include "core/scenery/bag.h"
#include "levels/numbers/common/tracing/cleaning_scene.h"
#include "levels/numbers/common/tracing/trace_editor.h"
#include "levels/numbers/polish/tools.h"
#include "progress/analytics.h"
#include "scene/room_change.h"

namespace tt {
namespace {

using enum Shown;

constexpr Vec2 bag_place{875, 505};
constexpr double bag_scale = 1.2;
constexpr double bag_depth = -6;  // in front of the number and its coats, which come out of it and go back in
constexpr Vec2 polisher_place{950, 50};
constexpr Vec2 cloth_place{112, 262};
constexpr Vec2 sponge_place{118, 430};

constexpr double workshop_depth = 100;
constexpr double frames_until_greeting = 10;
constexpr int last_number = 20;

const TypeName<Backdrop> workshop{"g14_background"};
const TypeName<NumberLayer> polish_layer{"g14_num_layer"};

// Every polish since the game started, finished or left.
struct PolishRounds {
    int count = 0;
};

// Its coats are its dust in front, the wiped look under it, and the wax at the back.
class DustyNumber : public CoatedNumber {
    OBJECT_TYPE(DustyNumber, CoatedNumber, "g14_number");

    DustyNumber() : CoatedNumber(polish_layer, "spr_g14_number") {}
};

// For the trace editor: the number comes out dusty as for polishing, and then stands still in its own skin alone,
// without even its face, so that nothing hides the shape that the trace follows.
void show_bare_number(Actor& editor) {
    const auto number = editor.create<DustyNumber>(TracedNumber::home);
    number->wear({.front = everywhere});
    number->perform("action_1", number->then([&number = *number] {
        number.strip_layers();
        number.hold_still();
    }));
    editor.play_sound(Sound::dirty_number_appears);
    editor.play_voice("gg_polishing_" + std::to_string(editor.journey().game_set));
}

class PolishScene : public CleaningScene {
    OBJECT_TYPE(PolishScene, CleaningScene, "g14_control");

    PolishScene() : CleaningScene("polish", {}, Family::mini_games) {}

    void on_room_end() override {
        Base::on_room_end();
        const int rounds = ++state<PolishRounds>().count;
        log_debug(game(), fmt::format("COUNTER = {}", rounds));
    }

private:
    void start() override {
        create(workshop, TracedNumber::home, workshop_depth, slot("spr_g14_background"));
        if (hand_over_to_trace_editor(*this, number(), TraceKeeping::in_data, show_bare_number)) return;
        cloth_ = create<Cloth>(cloth_place, 0, this);
        sponge_ = create<Sponge>(sponge_place, 0, this);
        polisher_ = create<Polisher>(polisher_place, 0, this);
        bag_ = create<Bag>(bag_place, bag_depth);
        bag_->scale = uniform(bag_scale);
        bag_->show_closed();
        trace_timer_.start(1);
    }

    // A number without its trace cannot be polished, so the child goes back to choose another.
    void let_number_in() {
        if (!read_trace("g14")) return change_room(game(), Room::dance_picker);
        number_ = create<DustyNumber>(TracedNumber::home);
        number_->wear({.front = everywhere});
        number_->perform("action_1", then(&PolishScene::wipe));
        // It starts wholly inside the closed bag. Left undrawn there for a frame, its picture (the room's largest)
        // is decoded in a frame of its own rather than with all the others in the room's first.
        number_->visible = false;
        appear_timer_.start(1);
        play_sound(Sound::dirty_number_appears);
        greeting_timer_.start(frames_until_greeting);
        bag_->open();
    }

    void show_number() {
        if (number_) number_->visible = true;
    }

    void greet() { play_voices({"gg_polishing_" + std::to_string(number())}); }

    void wipe() {
        play_voice(number() < 10 ? "gg_1_dust" : "gg_1_dust2");
        hand_over(*cloth_, {.front = where_untraced, .middle = where_traced},
                  then([this] { enjoy({.middle = everywhere}, then(&PolishScene::wax)); }));
    }

    void wax() {
        analytics_finish_stage(game());
        analytics_begin_stage(game(), "r_wash_shower");
        play_voice(number() < 10 ? "gg_1_wax" : "gg_1_wax_num");
        hand_over(*sponge_, {.middle = where_untraced, .back = where_traced},
                  then([this] { enjoy({.back = everywhere}, then(&PolishScene::buff)); }));
    }

    void buff() {
        analytics_finish_stage(game());
        analytics_begin_stage(game(), "r_wash_towel");
        play_voice("gg_1_polish");
        hand_over(*polisher_, {.back = where_untraced}, then([this] { rejoice(then(&PolishScene::see_number_off)); }));
    }

    void see_number_off() {
        number_.destroy();
        next_timer_.start(1);
    }

    void next_number() {
        analytics_finish_stage(game());
        change_room(game(), Room::polish, number() == last_number ? 0 : number() + 1);
    }

    Ref<Cloth> cloth_;
    Ref<Sponge> sponge_;
    Ref<Polisher> polisher_;
    Ref<Bag> bag_;
    Timer trace_timer_{this, &PolishScene::let_number_in};
    Timer appear_timer_{this, &PolishScene::show_number};
    Timer greeting_timer_{this, &PolishScene::greet};
    Timer next_timer_{this, &PolishScene::next_number};
};

}  // namespace

RoomScript polish_room() { return controlled_by<PolishScene>(); }

}  // namespace tt

#include "levels/numbers/iron/iron.h"

#include "core/scenery/animations.h"
#include "levels/numbers/common/tracing/trace_pointer.h"
#include "progress/analytics.h"

namespace tt {
namespace {

using enum Shown;

constexpr double kitchen_depth = 100;
constexpr Vec2 roller_entry{1024, 256};
constexpr double roller_scale = 0.92;
constexpr double frames_until_first_hint = 20 + seconds(9);
constexpr double unseen_last_frames = 8;
constexpr double frames_until_clock = 20;

class g12_background : public Backdrop {
    OBJECT_TYPE(g12_background, Backdrop);

    using Backdrop::Backdrop;
};

// The roller lies across its way, and leaves a straight edge where it stops.
class g12_pointer : public trace_pointer {
    OBJECT_TYPE(g12_pointer, trace_pointer);

    explicit g12_pointer(Ref<TracingScene> scene)
        : trace_pointer(std::move(scene), {.word = "iron", .sound = Sound::gg2_roll}) {}
    void on_create() override {
        set_sprite(slot("spr_g12_valik"));
        scale = uniform(roller_scale);
    }

private:
    void on_placed() override { angle = follower().direction() + 90; }
    void mark(const TraceStep& step) override {
        step.kind == TraceStep::Kind::led ? traced().roll(step.stretch) : Base::mark(step);
    }
    void on_part_done() override { traced().stamp(follower().last_point()); }
    void leave() override { destroy(); }
};

class g12_num_layer : public NumberLayer {
    OBJECT_TYPE(g12_num_layer, NumberLayer);

    using NumberLayer::NumberLayer;
};

class g12_number : public TracedNumber {
    OBJECT_TYPE(g12_number, TracedNumber);

    void on_create() override {
        Base::on_create();
        set_sprite(slot("spr_g12_number"));
        layer_jam_ = add_layer<g12_num_layer>("2", 2);
        add_layer<g12_num_layer>("3", 3);  // the face
    }
    void on_update() override {
        if (animation() == "action_2" && frame() > frame_count() - unseen_last_frames) visible = false;
    }

    void show(Shown clean, Shown jam) {
        shown = clean;
        layer_jam_->shown = jam;
    }

private:
    Ref<NumberLayer> layer_jam_;
};

class g12_control : public TracingScene {
    OBJECT_TYPE(g12_control, TracingScene);

    g12_control() : TracingScene("iron") {}

private:
    void start() override {
        create<g12_background>(TracedNumber::home, kitchen_depth, slot("spr_g12_background"));
        entry_timer_.start(1);
    }

    void let_number_in() {
        if (!read_trace("g12")) return go_on_to(Room::clock);
        number_ = create<g12_number>(TracedNumber::home);
        number_->show(nowhere, everywhere);
        number_->perform("action_1", then(&g12_control::offer_roller));
        play_sound(Sound::broken_number_appears);
        idle_hint_timer.start(frames_until_first_hint);
    }

    void offer_roller() {
        play_voice("gg_broken_" + std::to_string(number()));
        number_->hold_still();
        number_->show(where_traced, where_untraced);
        create<g12_pointer>(roller_entry, 0, this)->start(number_, then(&g12_control::praise_the_number));
    }

    void praise_the_number() {
        stop_hints();
        praise();
        number_->show(everywhere, nowhere);
        number_->perform("happy_2", then(&g12_control::send_number_off));
    }

    void send_number_off() {
        number_->laugh();
        number_->perform("action_2", then(&g12_control::await_clock));
    }

    void await_clock() {
        number_.destroy();
        end_timer_.start(frames_until_clock);
    }

    void go_on() {
        analytics_finish_stage(game());
        go_on_to(Room::clock);
    }

    Ref<g12_number> number_;
    Timer entry_timer_{this, &g12_control::let_number_in};
    Timer end_timer_{this, &g12_control::go_on};
};

}  // namespace

RoomScript iron_room() { return controlled_by<g12_control>(); }

}  // namespace tt

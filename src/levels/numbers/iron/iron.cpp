/*
 * Runs one round in which a tool is led along a number's trace and the number changes from
 * crumpled to clean behind it. Control passes along a chain of callbacks: the number comes in, the
 * roller is handed out, the number is praised and runs off, and a timer then moves to the next
 * room. The scene and the roller share the number: the roller marks what has been traced, and the
 * number's layers show it.
 */
#include "levels/numbers/iron/iron.h"

#include "core/scenery/animations.h"
#include "levels/numbers/common/tracing/trace_editor.h"
#include "levels/numbers/common/tracing/tracing_tool.h"
#include "progress/analytics.h"

namespace tt {
namespace {

using enum Shown;

constexpr double kitchen_depth = 100;
constexpr Vec2 roller_entry{1024, 256};
constexpr double roller_scale = 0.92;
constexpr double frames_until_first_hint = 20 + seconds(9);
constexpr double unseen_last_frames = 8;
// Into its run off to the right, while it is still in sight: the room's last still, which fades into the clock, shows
// the number and not an empty kitchen.
constexpr double frames_until_clock = 70;

const TypeName<Backdrop> kitchen{"g12_background"};

// The roller lies across its way, and leaves a straight edge where it stops.
class Roller : public TracingTool {
    OBJECT_TYPE(Roller, TracingTool, "g12_pointer");

    explicit Roller(Ref<TracingScene> scene)
        : TracingTool(std::move(scene), {.word = "iron", .sound = Sound::rolling}) {}
    void on_create() override {
        set_sprite(slot("spr_g12_valik"));
        scale = uniform(roller_scale);
    }

private:
    // The quarter turn sets the roller at right angles to its heading: at a direction of 0 it
    // stands at 90.
    void on_placed() override { angle = follower().direction() + 90; }
    // Only steps of the led kind are rolled out here; other kinds are left to the base class.
    void mark(const TraceStep& step) override {
        step.kind == TraceStep::Kind::led ? traced().roll(step.stretch) : Base::mark(step);
    }
    void on_part_done() override { traced().stamp(follower().last_point()); }
    void leave() override { destroy(); }
};

const TypeName<NumberLayer> iron_layer{"g12_num_layer"};

class CrumpledNumber : public TracedNumber {
    OBJECT_TYPE(CrumpledNumber, TracedNumber, "g12_number");

    void on_create() override {
        Base::on_create();
        set_sprite(slot("spr_g12_number"));
        layer_jam_ = add_layer(iron_layer, "2", 2);
        add_layer(iron_layer, "3", 3);  // the face
    }
    void on_update() override {
        // Hides the number for the end of its run: with 100 frames, once the frame has passed 92.
        if (animation() == "action_2" && frame() > frame_count() - unseen_last_frames) visible = false;
    }

    // Callers pass areas that complement each other: at first jam everywhere, then clean where
    // traced and jam elsewhere, at last clean everywhere.
    void show(Shown clean, Shown jam) {
        shown = clean;
        layer_jam_->shown = jam;
    }

private:
    Ref<NumberLayer> layer_jam_;
};

// For the trace editor: the number comes in as for ironing, and then stands still in its jam, as its trace fits it.
void show_crumpled_number(Actor& editor) {
    const auto number = editor.create<CrumpledNumber>(TracedNumber::home);
    number->show(nowhere, everywhere);
    number->perform("action_1", number->then([&number = *number] { number.hold_still(); }));
    editor.play_voice("gg_broken_" + std::to_string(editor.journey().game_set));
}

class IronScene : public TracingScene {
    OBJECT_TYPE(IronScene, TracingScene, "g12_control");

    IronScene() : TracingScene("iron") {}

private:
    void start() override {
        create(kitchen, TracedNumber::home, kitchen_depth, slot("spr_g12_background"));
        // When the trace editor takes over, the timer is not started and so the game does not
        // begin.
        if (hand_over_to_trace_editor(*this, number(), TraceKeeping::in_assets, show_crumpled_number)) return;
        entry_timer_.start(1);
    }

    void let_number_in() {
        // Tested before the number is created, so without a trace the scene goes straight on to
        // the next room.
        if (!read_trace("g12")) return go_on_to(Room::clock);
        number_ = create<CrumpledNumber>(TracedNumber::home);
        number_->show(nowhere, everywhere);
        number_->perform("action_1", then(&IronScene::offer_roller));
        play_sound(Sound::broken_number_appears);
        idle_hint_timer.start(frames_until_first_hint);
    }

    void offer_roller() {
        play_voice("gg_broken_" + std::to_string(number()));
        number_->hold_still();
        number_->show(where_traced, where_untraced);
        create<Roller>(roller_entry, 0, this)->start(number_, then(&IronScene::praise_the_number));
    }

    void praise_the_number() {
        stop_hints();
        praise();
        number_->show(everywhere, nowhere);
        number_->perform("happy_2", then(&IronScene::send_number_off));
    }

    void send_number_off() {
        number_->laugh();
        // No callback is given: the timer ends the scene, not the end of the animation.
        number_->perform("action_2", {});
        end_timer_.start(frames_until_clock);
    }

    void go_on() {
        analytics_finish_stage(game());
        go_on_to(Room::clock);
    }

    Ref<CrumpledNumber> number_;
    Timer entry_timer_{this, &IronScene::let_number_in};
    Timer end_timer_{this, &IronScene::go_on};
};

}  // namespace

RoomScript iron_room() { return controlled_by<IronScene>(); }

}  // namespace tt

/*
 * Runs a counting level around one number, count_: the right cone is the one at place count_ + 1,
 * and the tally, the hints and the voice all follow from it. A press goes from the cone through
 * its callback to tapped(), which settles the earlier cones, marks the new one and leaves the
 * words to speak_count(). When the voice has finished at 10, the second row is laid; when it has
 * finished at 20, a short timer ends the level.
 */
#include <cmath>
#include <optional>

#include "core/scenery/animations.h"
#include "levels/common/level_controller.h"
#include "levels/counting/common/number_figure.h"
#include "levels/counting/common/pop_in.h"
#include "levels/counting/cones/cones.h"

// Twenty cones in two rows of ten. The child taps them from the left, and the squirrel counts them.
namespace tt {
namespace {

constexpr int row_length = 10;
constexpr int all_cones = 2 * row_length;
constexpr double first_x = 70;
constexpr double gap = 100;
constexpr double first_row_y = 300;
constexpr double second_row_y = 435;
constexpr Vec2 tally_place{490, 135};
constexpr double tally_size = 0.4;
constexpr double backdrop_depth = 10;
constexpr double backdrop_scale = 0.5;
constexpr double cone_depth = 0;
constexpr double tally_depth = -1;  // in front of the cones

constexpr double waiting_scale = 0.9;
constexpr double counted_scale = 1;
constexpr double last_counted_scale = 1.1;
constexpr double pulse_scale = 0.95;
constexpr double pulse_degrees_per_frame = 0.25 * 1000 / frames_per_second;  // one pulse every 1.44 s
constexpr Vec2 shadow_offset{0, 55};
constexpr double shadow_scale = 0.5;
constexpr Vec2 hint_offset{0, 20};

constexpr double first_hint = seconds(5);
constexpr double later_hint = seconds(8);
constexpr double hint_after_tap = seconds(9);
constexpr int pause_after_intro = 5;
constexpr int frames_to_end = 10;

const TypeName<Backdrop> backdrop_name{"mg_13_background"};

class TallyNumber : public NumberFigure {
    OBJECT_TYPE(TallyNumber, NumberFigure, "mg_13_number");

    // Touches are switched on here because the base constructor has just switched them off. The
    // tally begins at 0 and so also uses the slot "spr_num_0".
    TallyNumber() : NumberFigure(0, tally_size) { touch_enabled = true; }
};

class CountedCone : public Touchable {
    OBJECT_TYPE(CountedCone, Touchable, "mg_13_cone");

    CountedCone(int place_in_count, std::function<void(CountedCone&)> when_tapped)
        : place_in_count_(place_in_count), when_tapped_(std::move(when_tapped)) {}

    void on_create() override {
        set_sprite(slot("spr_cone"));
        scale = uniform(waiting_scale);
    }
    void on_press() override { when_tapped_(*this); }
    void on_update() override {
        if (pulsing_) ++pulse_frames_;
        if (wobble_) wobble_->update(scale);
    }
    // A counted cone no longer passes for one that waits to be touched, yet it still takes taps,
    // which tapped() answers with the wrong sound.
    bool awaits_touch() const override { return Base::awaits_touch() && !counted_; }

    void on_draw(Canvas& canvas) override {
        if (pulsing_) {
            // Goes from 1 at frame 0 down to 0 at 180 degrees and back to 1 at 360. The copy is
            // drawn at 0.95 behind a cone of 0.9, so it shows as a rim that fades in and out.
            const double beat = 0.5 + 0.5 * std::cos(radians(pulse_degrees_per_frame * pulse_frames_));
            canvas.draw(sprite(), position, {.scale = uniform(pulse_scale), .alpha = beat});
        }
        canvas.draw(slot("spr_shadow"), position + shadow_offset, {.scale = uniform(shadow_scale)});
        Base::on_draw(canvas);
    }

    int place_in_count() const { return place_in_count_; }
    bool counted() const { return counted_; }
    void pulse() { pulsing_ = true; }

    // It wobbles into a size that stands out from those counted before it.
    void count() {
        counted_ = true;
        pulsing_ = false;
        // The wobble ends at 1.1, where the cone stays until the next right tap settles it.
        wobble_.emplace(last_counted_scale);
    }
    void settle() {
        // tapped() calls this on every cone, and those still waiting must keep their 0.9.
        if (!counted_) return;
        // Dropped first, as a wobble cut short by a quick next tap would go on writing its own
        // scale over the settled one.
        wobble_.reset();
        scale = uniform(counted_scale);
    }

private:
    int place_in_count_;
    std::function<void(CountedCone&)> when_tapped_;
    bool counted_ = false;
    bool pulsing_ = false;
    int pulse_frames_ = 0;
    std::optional<PopIn> wobble_;
};

class ConesInOrder : public LevelController {
    OBJECT_TYPE(ConesInOrder, LevelController, "mg_13_control");

    ConesInOrder() : LevelController({.name = "level_13_cone", .ambient = Streamed::squirrels_home}) {}

    void on_idle() override {
        const Ref<CountedCone> next = cone_at(count_ + 1);
        // There is no next cone between the tenth tap and the second row, when place 11 is still
        // empty, nor after the twentieth.
        if (!next) return;
        show_tap_hand(next->position + hint_offset);
        next->pulse();
        // Sets the wait for the next hint, so hints go on until a right tap stops them.
        idle_hint_timer.start(later_hint);
    }

private:
    void start() override {
        create(backdrop_name, screen_centre, backdrop_depth, slot("spr_background"))->scale = uniform(backdrop_scale);
        // The first hint is timed from the end of the spoken intro, not from the start of the
        // level.
        play_voice("cg_5_1", then([this] { idle_hint_timer.start(first_hint); }), {.pause = pause_after_intro});
        tally_ = create<TallyNumber>(tally_place, tally_depth);
        lay_row(1, first_row_y);
    }

    void lay_row(int first, double y) {
        for (int i = 0; i < row_length; ++i) {
            // The last of a row, at i = 9, stands at x = 970. With `first` at 11 it has place 20.
            create<CountedCone>({first_x + gap * i, y}, cone_depth, first + i,
                                [this](CountedCone& cone) { tapped(cone); });
        }
    }

    // Looks through the cones by place and returns an empty reference if none has it, which
    // callers must check.
    Ref<CountedCone> cone_at(int place) const {
        Ref<CountedCone> found;
        each<CountedCone>([&](CountedCone& cone) {
            if (cone.place_in_count() == place) found = &cone;
        });
        return found;
    }

    void tapped(CountedCone& cone) {
        const int place = cone.place_in_count();
        // With three counted only place 4 passes. Places 3 and 5 get the wrong sound and leave
        // count_ and the hints as they are.
        if (cone.counted() || place != count_ + 1) {
            play_sound(Streamed::wrong_answer);
            return;
        }
        stop_hints();
        play_sound(Streamed::right_answer);
        // Reports places 1, 5, 10, 15 and 20, not each tap.
        if (place == 1 || place % 5 == 0) report({"tap_" + std::to_string(place)});
        count_ = place;
        tally_->show(count_);
        tally_->celebrate();
        // Must come before cone.count(): settle() acts on every counted cone and would at once
        // take the wobble and the larger size from the new one.
        each<CountedCone>([](CountedCone& other) { other.settle(); });
        cone.count();
        speak_count();
    }

    void speak_count() {
        if (count_ == row_length) {
            // No hint is timed here, as there is nothing to tap until lay_second_row() has run,
            // which then starts the timer itself.
            play_voices({count_voice(count_), "cg_5_2"}, then(&ConesInOrder::lay_second_row));
        } else if (count_ == all_cones) {
            // Ends all taps before the closing words, or each further one would play the wrong
            // sound over them.
            each<CountedCone>([](CountedCone& cone) { cone.touch_enabled = false; });
            play_voices({count_voice(count_), "cg_5_3"}, then([this] { end_timer_.start(frames_to_end); }));
        } else {
            play_voice(count_voice(count_));
            idle_hint_timer.start(hint_after_tap);
        }
    }

    void lay_second_row() {
        // Continues the count with places 11 to 20, so that count_ + 1 finds a cone again.
        lay_row(row_length + 1, second_row_y);
        play_voice("cg_5_4");
        idle_hint_timer.start(later_hint);
    }

    int count_ = 0;
    Ref<TallyNumber> tally_;
    // Calls finish() once frames_to_end has passed after the closing words.
    Timer end_timer_{this, &ConesInOrder::finish};
};

}  // namespace

RoomScript cones_in_order_room() { return controlled_by<ConesInOrder>(); }

}  // namespace tt

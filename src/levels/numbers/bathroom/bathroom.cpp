/*
 * Runs the washing of one number as a chain of callbacks: out of the bag, soap, shower, towel,
 * back into the bag, and on to the next room. Each washing step hands the child one tool and says
 * which coats show where the trace has been followed and where it has not; when the tracing is
 * done, the number enjoys itself and the next step begins. Timers cover the stretches that wait on
 * the squirrel's animations. When the trace editor takes the room over, none of this chain is
 * started.
 */
#include "levels/numbers/bathroom/bathroom.h"

#include "core/scenery/animations.h"
#include "levels/numbers/bathroom/tools.h"
#include "levels/numbers/common/tracing/cleaning_scene.h"
#include "levels/numbers/common/tracing/trace_editor.h"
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
// In front of the shower, which hangs at depth 0.
constexpr double shower_holder_depth = -3;
constexpr double towel_depth = -0.5;  // over its rail
constexpr double squirrel_depth = -15;
constexpr double squirrel_scale = 0.68;

// Counted from start(), where the squirrel is created and begins "action_rukzak_show", so it has
// to fit that animation.
constexpr double frames_until_bag_is_open = 55;
constexpr double frames_until_complaint = 10;
// Of her "action_rukzak_close": by then she has closed the bag and holds it, still in sight.
constexpr double frames_until_bag_is_closed = 66;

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
    // Once the number is in, she comes back for the bag and shuts it.
    void close_bag() {
        play("action_rukzak_close");
        // The showing of the bag ended held on its last frame, so the speed is set again for the
        // closing to run.
        animation_speed = 1;
    }
};

const TypeName<NumberLayer> bath_layer{"g11_num_layer"};

// Its coats are its mud at the back, the foam over it, and the water in front.
class MuddyNumber : public CoatedNumber {
    OBJECT_TYPE(MuddyNumber, CoatedNumber, "g11_number");

    MuddyNumber() : CoatedNumber(bath_layer, "spr_g11_number") {}
};

// For the trace editor: the number comes out as in the bath, and then stands clean and still, as its trace fits it.
void show_clean_number(Actor& editor) {
    const auto number = editor.create<MuddyNumber>(TracedNumber::home);
    number->wear({.back = everywhere});
    // The callback runs after this function has returned, so it captures the number itself by
    // reference and not the local handle. An empty wear() takes off the mud put on above.
    number->perform("action_1", number->then([&number = *number] {
        number.wear({});
        number.hold_still();
    }));
    editor.play_sound(Sound::dirty_number_appears);
    editor.play_voice("gg_wash_dirty_" + std::to_string(editor.journey().game_set));
}

class BathroomScene : public CleaningScene {
    OBJECT_TYPE(BathroomScene, CleaningScene, "g11_control");

    BathroomScene() : CleaningScene("bathroom") {}

private:
    void start() override {
        create(bathroom_wall, TracedNumber::home, wall_depth, slot("spr_g11_background"));
        create<Backdrop>(towel_holder_place, 0, slot("spr_g11_towel_holder"));
        create<Backdrop>(shower_holder_place, shower_holder_depth, slot("spr_g11_shower_holder"));
        // In the editor the soap and towel are plain pictures that cannot be used. The return
        // comes before the timers, so no number enters and no trace is checked.
        if (hand_over_to_trace_editor(*this, number(), TraceKeeping::in_assets, show_clean_number)) {
            create<Backdrop>(soap_place, 0, slot("spr_g11_soap1"));
            create<Backdrop>(towel_place, towel_depth, slot("spr_g11_towel1"));
            return;
        }
        soap_ = create<Soap>(soap_place, 0, this);
        shower_ = create<Shower>(shower_place, 0, this);
        towel_ = create<Towel>(towel_place, towel_depth, this);
        create<SquirrelWithBag>(squirrel_place);
        // Runs one frame from now, long before the number would come out at frame 55, so a room
        // without a trace is left before the bath begins.
        trace_timer_.start(1);
        entry_timer_.start(frames_until_bag_is_open);
    }

    // Without a trace there is no bath, and no iron either, for it would read the same file.
    void check_trace() {
        if (!read_trace("g11")) go_on_to(number() <= last_popit_number ? Room::popit : Room::clock);
    }

    void let_number_out() {
        // The mud is put on before the entrance is played. Lathering waits for the end of
        // "action_1", while the complaint comes 10 frames in, during the entrance.
        number_ = create<MuddyNumber>(TracedNumber::home);
        number_->wear({.back = everywhere});
        number_->perform("action_1", then(&BathroomScene::lather));
        play_sound(Sound::dirty_number_appears);
        complaint_timer_.start(frames_until_complaint);
    }

    void complain() { play_voices({"gg_wash_dirty_" + std::to_string(number())}); }

    void lather() {
        play_voice(random().coin() ? "gg_wash_soap" : for_digits("gg_wash_dosoap"));
        // Foam shows only where the child has traced, over mud that stays everywhere. Then enjoy()
        // spreads the foam over the whole number, so no gaps are left when the shower starts.
        hand_over(*soap_, {.middle = where_traced, .back = everywhere},
                  then([this] { enjoy({.middle = everywhere, .back = everywhere}, then(&BathroomScene::rinse)); }));
    }

    void rinse() {
        analytics_finish_stage(game());
        analytics_begin_stage(game(), "r_wash_shower");
        play_voice("gg_wash_water");
        // The masks cross over: water appears along the trace while foam and mud stay only where
        // it has not been. At the end of the trace just the water is left, and enjoy() spreads it
        // everywhere.
        hand_over(*shower_, {.front = where_traced, .middle = where_untraced, .back = where_untraced},
                  then([this] { enjoy({.front = everywhere}, then(&BathroomScene::dry)); }));
    }

    void dry() {
        analytics_finish_stage(game());
        analytics_begin_stage(game(), "r_wash_towel");
        play_voice(for_digits("gg_wash_cloth"));
        // Water is the last coat and stays only where the towel has not been, so a finished trace
        // leaves the number with no coat at all.
        hand_over(*towel_, {.front = where_untraced}, then([this] { rejoice(then(&BathroomScene::see_number_off)); }));
    }

    void see_number_off() {
        number_.destroy();
        // Used unchecked: the squirrel was created in start(), on the only path that leads here.
        // The number goes first, as it is in the bag when she shuts it.
        find<SquirrelWithBag>()->close_bag();
        end_timer_.start(frames_until_bag_is_closed);
    }

    void go_on() {
        // Ends the towel stage that dry() began, before the room is left.
        analytics_finish_stage(game());
        go_on_to(number() <= last_popit_number ? Room::popit : Room::iron);
    }

    // Numbers from 10 up have recordings of their own: "gg_wash_cloth" stays as it is for 7 and
    // becomes "gg_wash_cloth_num" for 12.
    std::string for_digits(const std::string& voice) const { return number() < 10 ? voice : voice + "_num"; }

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

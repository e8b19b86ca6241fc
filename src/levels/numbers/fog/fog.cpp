/*
 * Runs a rescue in two stages. The FogLayer reports when enough is wiped and FogRescue wakes the
 * Boat; after that each accepted press on the MotorButton sends it one ride further. The boat
 * moves through its stages by animation and path ends and counts its rides, and the button, the
 * hints and the final leap depend on that count. Until it is woken the boat is in idle, which
 * counts as busy, so presses that pass through the fog to the motor move nothing.
 */
#include "levels/numbers/fog/fog.h"

#include "core/hints/hands.h"
#include "core/scenery/animations.h"
#include "levels/numbers/common/rescue_scene.h"
#include "levels/numbers/fog/fog_layer.h"

// Number 0 is lost in the fog in its motorboat. The child wipes the fog away and taps the motor four times, and the
// boat chugs over to the pier, where the squirrel's bag waits.
namespace tt {
namespace {

constexpr BagPlace bag_place{.at = {951, 288}, .scale = 0.8};
constexpr Vec2 boat_start{282, 256};
constexpr Vec2 motor_place{800, 420};
constexpr Vec2 tap_hint_offset{-30, 15};

// Back to front. The fog hides the boat and the motor, the reeds stand before it, and the number leaps in behind
// the bag.
constexpr double background_depth = 30;
constexpr double boat_depth = 20;
constexpr double motor_depth = 15;
constexpr double fog_depth = 10;
constexpr double reeds_depth = -2;

constexpr int rides_to_the_pier = 4;
// Four rides carry the boat from x = 282 to 682. At 5 units a frame, each takes about 20 frames.
constexpr double ride_length = 100;
constexpr double ride_speed = 50;  // at 10 %: 5 units a frame
constexpr double ride_speed_percent = 10;

constexpr double first_hint = seconds(7);
constexpr double hint_repeat = seconds(7);
constexpr double hint_after_intro = seconds(8);
constexpr double hint_after_tap = seconds(5);
constexpr int pause_after_first_voice = 10;

// Frames of the boat's animations.
constexpr double idle_starts_at = 80;
constexpr double calls_for_help = 80;
constexpr double sighs = 230;
constexpr double lands_in_bag = 50;
constexpr double bag_heard_from = 4;  // seconds into its sound

class Boat : public Actor {
    OBJECT_TYPE(Boat, Actor, "g0_number_lodka");

    void on_create() override {
        set_sprite(slot("spr_g0_lodka"));
        play("idle");
        set_frame(idle_starts_at);
        play_sound(Sound::stranded_number_appears);
    }

    void on_update() override {
        if (on_path() || animation() != "idle") return;
        if (crossed_frame(calls_for_help)) play_sound(Sound::stranded_number_calls);
        if (crossed_frame(sighs)) play_sound(Sound::stranded_number_sighs);
    }

    void on_animation_end() override {
        const std::string& name = animation();
        if (name == "action_start") {
            play("move_idle");
        } else if (name == "move_0") {
            play("move_0_");
            // The boat moves off one timer tick after move_0_ begins; riding_ becomes true only in
            // set_off and false again when the path ends.
            if (!riding_) setting_off_.start(1);
        } else if (name == "move_1") {
            end_ride();
        } else if (name == "action_final") {
            hold_last_frame();
        }
    }

    void on_path_end() override {
        riding_ = false;
        play("move_1");
    }

    // The only way out of idle, and so what makes the motor work.
    void wake_up() { play("action_start"); }
    // Still waking, or already under way.
    bool is_busy() const {
        // move_idle and move_1 are left out, so the next press is accepted as soon as the path
        // ends, even while move_1 is still playing.
        const std::string& name = animation();
        return name == "idle" || name == "action_start" || name == "move_0" || name == "move_0_";
    }
    void ride() {
        // Counted at the press and not on arrival, so the limit already holds during the fourth
        // ride.
        ++rides_;
        play("move_0");
        play_sound(Sound::motor);
    }
    int rides() const { return rides_; }

    // After the last ride, the number leaps into the bag.
    Callback when_at_pier;

private:
    void set_off() {
        riding_ = true;
        const Vec2 target = position + Vec2{ride_length, 0};
        // Equal percentages at both ends keep the speed even all the way.
        start_path(Path::straight({{position, ride_speed_percent}, {target, ride_speed_percent}}), ride_speed);
    }

    void end_ride() {
        // The first three rides end in move_idle, waiting for another press. The fourth falls
        // through to the leap, with the bag's sound joined four seconds in.
        if (rides_ < rides_to_the_pier) {
            play("move_idle");
            stop_sound(Sound::motor);
            return;
        }
        play("action_final");
        play_sound(Sound::bag, {.from = bag_heard_from});
        when_at_pier();
    }

    int rides_ = 0;
    bool riding_ = false;
    Timer setting_off_{this, &Boat::set_off};
};

// A big button with the motor on it. It clicks as it goes down, with no squeeze first.
class MotorButton : public Touchable {
    OBJECT_TYPE(MotorButton, Touchable, "g0_motor_lodka");

    // pressed is called on every press, clicked only when the boat accepts it, and released
    // whenever a finger lifts.
    MotorButton(Ref<Boat> boat, Callback pressed, Callback clicked, Callback released)
        : boat_(std::move(boat)),
          pressed_(std::move(pressed)),
          clicked_(std::move(clicked)),
          released_(std::move(released)) {}

    void on_create() override {
        set_sprite(slot("spr_g0_motor_lodka"));
        animation_speed = 0;
    }

    void on_press() override {
        pressed_();
        play_sound(Sound::motor_press);
        // The refusals come after the sound and pressed_(), so even a press that moves nothing is
        // heard and stops the hints.
        if (!boat_ || boat_->rides() >= rides_to_the_pier || boat_->is_busy()) return;
        set_frame(1);
        // Must come before clicked_(): count_tap reads rides(), so the first accepted press
        // reports button_tap_1.
        boat_->ride();
        clicked_();
    }

    void on_global_release() override {
        // Done on a release anywhere, so the button comes up even if the finger has slid off it.
        set_frame(0);
        released_();
    }

    bool awaits_touch() const override {
        // Repeats the conditions of on_press, so the button invites a touch only when a press
        // would count. Change the two together.
        return Touchable::awaits_touch() && boat_ && !boat_->is_busy() && boat_->rides() < rides_to_the_pier;
    }

private:
    Ref<Boat> boat_;
    Callback pressed_;
    Callback clicked_;
    Callback released_;
};

const TypeName<Backdrop> background_name{"g0_background_lodka"};
const TypeName<Backdrop> reeds_name{"front"};

class FogRescue : public RescueScene {
    OBJECT_TYPE(FogRescue, RescueScene, "g0_control_lodka");

    FogRescue() : RescueScene({.number = 0}) {}

    void on_idle() override {
        if (fog_ && fog_->is_shown()) {
            // If the grid has no spot to offer, no hand is shown, but the timer below is still
            // started for another try.
            if (const auto at = fog_->grid()->next_to_wipe()) {
                // The hand sweeps one cell's width, half a cell to either side of the spot.
                show_drag_hand({*at - Vec2{WipeGrid::cell / 2, 0}, *at + Vec2{WipeGrid::cell / 2, 0}});
            }
        } else if (boat_->rides() < rides_to_the_pier) {
            show_tap_hand(motor_->position + tap_hint_offset);
        } else {
            // After the fourth ride there is nothing left to tap, so the timer is not started
            // again here. A lifted finger may still start it, and it ends here again.
            return;
        }
        idle_hint_timer.start(hint_repeat);
    }

private:
    void start() override {
        play_voice("g0_boat_1", then(&FogRescue::ask_to_wipe), {.pause = pause_after_first_voice});
        play_sound(Sound::meadow, {.loop = true});
        create(background_name, screen_centre, background_depth, slot("spr_g0_background_lodka"));
        create(reeds_name, screen_centre, reeds_depth, slot("spr_g0_front_lodka"));
        bring_bag(bag_place, {.rustle = Rustle::never});
        fog_ = create<FogLayer>(screen_centre, fog_depth,
                                FogLayer::Listeners{.touched = then([this] { idle_hint_timer.cancel(); }),
                                                    .lifted = then([this] { idle_hint_timer.start(hint_repeat); }),
                                                    .cleared = then(&FogRescue::show_boat)});
        boat_ = create<Boat>(boat_start, boat_depth);
        // Set before any ride is possible, because end_ride calls it without checking for an empty
        // callback.
        boat_->when_at_pier = then(&FogRescue::leap_into_bag);
        // The boat has to exist by now, as the button is given its reference at creation.
        motor_ =
            create<MotorButton>(motor_place, motor_depth, boat_, then(&FogRescue::stop_hints),
                                then(&FogRescue::count_tap), then([this] { idle_hint_timer.start(hint_after_tap); }));
        idle_hint_timer.start(first_hint);
    }

    void ask_to_wipe() {
        play_voice("g0_boat_2");
        idle_hint_timer.start(hint_after_intro);
    }

    void show_boat() {
        report({"fog_success"});
        boat_->wake_up();
        end_sound_session();
        // Cuts off the opening lines before the next one starts; done afterwards, it would destroy
        // that one too.
        destroy_all<Voice>();
        play_voice("g0_boat_4");
    }

    void count_tap() { report({"button_tap_" + std::to_string(boat_->rides())}); }

    // Called just as action_final starts, so the wait of 50 is counted from the start of the leap.
    void leap_into_bag() { close_bag_after(lands_in_bag); }

    Ref<FogLayer> fog_;
    Ref<Boat> boat_;
    Ref<MotorButton> motor_;
};

}  // namespace

RoomScript fog_room() { return controlled_by<FogRescue>(); }

}  // namespace tt

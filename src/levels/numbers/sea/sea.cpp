#include "levels/numbers/sea/sea.h"

#include "core/scenery/animations.h"
#include "core/touch/touch_areas.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 1 has fallen into the sea. The child throws it the lifebuoy and turns the winch that pulls it ashore.
namespace tt {
namespace {

constexpr double sea_depth = 10;
constexpr BagPlace bag_place{.at = {916, 495}, .depth = -10, .scale = 1.15};

// A tap is enough for both tasks. The hints show the gestures that the picture suggests, and start inside the zones.
constexpr Rect lifebuoy_zone = Rect::around({550, 430}, {161, 98});
constexpr Rect valve_zone = Rect::around({785, 372}, {196, 196});
const std::vector<Vec2> throw_gesture{{568, 425}, {310, 336}};
const std::vector<Vec2> turn_gesture{{786, 462}, {690, 360}, {775, 280}, {860, 356}};

constexpr double hint_repeat = seconds(8);
constexpr int pause_before_asking_for_valve = 10;
constexpr double tap_buzz_milliseconds = 25;
constexpr double praise_delay = 30;
constexpr double winch_rumble = seconds(2);

// Frames of the number's animations.
constexpr double cries_for_help = 42;
constexpr double lands_in_bag = 111;

const TypeName<Backdrop> sea_backdrop{"g1_background"};

// One skeleton holds the number, the lifebuoy and the winch.
class SeaNumber : public Actor {
    OBJECT_TYPE(SeaNumber, Actor, "g1_number");

    void on_create() override {
        set_sprite(slot("spr_g1_number"));
        perform("action_1", Sound::sea_number_appears);
    }

    void on_update() override {
        if (animation() == "idle_1" && crossed_frame(cries_for_help)) play_sound(Sound::sea_number_calls);
    }

    void on_animation_end() override {
        if (animation() == "action_1") {
            play("idle_1");
            when_adrift();
        } else if (animation() == "action_2") {
            play("idle_2");
            when_afloat();
        } else if (animation() == "action_3") {
            hold_last_frame();
        }
    }

    void perform(std::string_view action, Sound sound) {
        play(action);
        play_sound(sound);
    }

    Callback when_adrift;
    Callback when_afloat;
};

// Where a tap throws the lifebuoy, and where one turns the winch.
const TypeName<TapZone> lifebuoy_zone_name{"g1_lifebuoy"};
const TypeName<TapZone> valve_zone_name{"g1_valve"};

class SeaRescue : public RescueScene {
    OBJECT_TYPE(SeaRescue, RescueScene, "g1_control");

    SeaRescue() : RescueScene({.number = 1}) {}

    void on_idle() override {
        game().world.count(lifebuoy_zone_name) > 0 ? show_drag_hand(throw_gesture) : show_drag_hand(turn_gesture);
        idle_hint_timer.start(hint_repeat);
    }

private:
    void start() override {
        play_sound(Sound::sea, {.loop = true});
        play_voice("g1_sea_1");
        create(sea_backdrop, screen_centre, sea_depth, slot("spr_g1_sea"), slot("spr_g1_background"));
        number_ = create<SeaNumber>(screen_centre);
        number_->when_adrift = then(&SeaRescue::offer_lifebuoy);
        number_->when_afloat = then(&SeaRescue::offer_valve);
        bring_bag(bag_place, {.rustle = Rustle::never});
    }

    void offer_lifebuoy() {
        zone_ = create(lifebuoy_zone_name, lifebuoy_zone.centre(), 0, lifebuoy_zone.size(),
                       then(&SeaRescue::throw_lifebuoy));
        idle_hint_timer.start(help_timer);
    }

    void throw_lifebuoy() {
        take_tap();
        vibrate_in_pattern("0,30,10,20,10,10,10");
        number_->perform("action_2", Sound::sea_number_catches_buoy);
        report({"lifebuoy_tap"});
        idle_hint_timer.start(help_timer);
    }

    void offer_valve() {
        destroy_all<Voice>();
        play_voice("g1_sea_2", then(&SeaRescue::ask_for_valve), {.pause = pause_before_asking_for_valve});
        zone_ = create(valve_zone_name, valve_zone.centre(), 0, valve_zone.size(), then(&SeaRescue::turn_valve));
        idle_hint_timer.start(help_timer);
    }

    // The sea falls silent for the request. Only the scene's own sounds stop, so the music is not cut off.
    void ask_for_valve() {
        end_sound_session();
        play_voice("g1_sea_3");
    }

    void turn_valve() {
        take_tap();
        vibrate_in_pattern("12,25", 0);
        rumble_timer_.start(winch_rumble);
        report({"pull_1_tap"});
        number_->perform("action_3", Sound::sea_number_saved);
        close_bag_after(lands_in_bag);
        praise_timer_.start(praise_delay);
    }

    void take_tap() {
        vibrate(tap_buzz_milliseconds);
        zone_.destroy();
        stop_hints();
        destroy_all<Voice>();
    }

    Ref<SeaNumber> number_;
    Ref<TapZone> zone_;
    Timer rumble_timer_{this, [this] { stop_vibration(); }};
    Timer praise_timer_{this, [this] { praise(); }};
};

}  // namespace

RoomScript sea_room() { return controlled_by<SeaRescue>(); }

}  // namespace tt

/*
 * Runs the pond level by passing events between the scene and the number. The scene lays out the
 * pieces, creates the number and fills in its callbacks, which tell it when to stop or restart
 * hints, speak, report and close the bag. The number moves on by its own events: a tap plays
 * "action_5", the end of that animation starts a run, and the end of a run either plays "action_5"
 * again before sleep or, at the bag, "action_6" before it is destroyed. Hiding works by depth
 * alone, which is worked out from y for the number and for the pieces it hides behind.
 */
#include "levels/numbers/pond/pond.h"

#include "core/scenery/animations.h"
#include "core/touch/touch_areas.h"
#include "levels/numbers/common/rescue_scene.h"
#include "levels/numbers/pond/route.h"

// Number 14 plays hide-and-seek at a pond. A tap wakes it and it runs off to hide somewhere else; the third tap
// sends it into the bag. The frog, the dragonfly and the plants answer taps too.
namespace tt {
namespace {

constexpr double backdrop_depth = 10;
// The depth is what depth_at gives for the bag's y, 494 to -49.4, so the two change together.
constexpr BagPlace bag_place{.at = {928, 494}, .depth = -49.4};

// Where it hides: behind the frog, water lily 2, the bush, stone 2, stone 1 and the front plant.
const std::vector<Vec2> hiding_places{{703, 334}, {363, 421}, {114, 334}, {575, 220}, {937, 453}, {142, 564}};
// Standing 30 higher than the piece puts the number behind it: at the frog, y 334 becomes 304, so
// the number gets depth -30.4 against the frog's -33.4.
constexpr Vec2 above_place{0, -30};
// At y 455 the number ends its last run at depth -45.5, just behind the bag's -49.4.
constexpr Vec2 by_the_bag{945, 455};
constexpr Vec2 first_stand{575, 148};

// Has to exceed the gaps between neighbouring waypoints that a run should cross, which are mostly
// about 40; a wider gap ends the route there.
constexpr double waypoint_reach = 50;
constexpr double run_speed = 12;
constexpr int hides = 2;  // the third tap sends it to the bag

constexpr Vec2 pad_size{150, 125};
constexpr Vec2 pad_above_feet{0, -80};
constexpr double pad_in_front = 30;
constexpr Vec2 hint_above{0, -50};
constexpr double first_hint = seconds(10);
constexpr double in_bag_after = 17;

constexpr double return_least = seconds(3);
// A whole number of seconds, converted only after the draw: a draw of 4 starts the timer with
// seconds(4).
constexpr int return_most_seconds = 6;
constexpr double croak_to_jump = 24;
constexpr double dragonfly_whirrs_after = 20;

// Lower on the screen means a smaller depth and so further in front: y 220 gives -22, y 453 gives
// -45.3.
double depth_at(double y) { return -y / 10; }

class HidingNumber : public Actor {
    OBJECT_TYPE(HidingNumber, Actor, "g4_game_14_number");

    // A round goes from sleep to start_path, then to move_to_item and back to sleep; after the
    // last tap it goes to move_to_bag instead and does not return.
    enum class Doing { sleep, start_path, move_to_item, move_to_bag };

    void on_create() override {
        set_sprite(slot("spr_g14_number"));
        position = next_place();
        fall_asleep();
    }

    void on_update() override {
        // Off the path the animation belongs to the sleeping and waking steps, which a gait chosen
        // here would cut short.
        if (!on_path()) return;
        depth = depth_at(position.y);
        const std::string gait = position.x > previous_position.x ? "action_2" : "action_1";
        // Playing only on a change keeps the gait from restarting at every update, and a purely
        // vertical step keeps the gait it had.
        if (position.x != previous_position.x && animation() != gait) play(gait);
    }

    void on_animation_end() override {
        if (animation() == "action_6") return destroy();
        // "action_5" plays both before a run and after it, so doing_ tells which of the two has
        // just ended.
        if (animation() != "action_5" || on_path()) return;
        if (doing_ == Doing::start_path) return run_off();
        if (doing_ == Doing::move_to_item) {
            fall_asleep();
            if (times_tapped_ == 2) when_hidden_again();
        }
    }

    void on_path_end() override {
        stop_sound(Sound::walk);
        if (doing_ == Doing::move_to_bag) {
            play("action_6");
            play_sound(Sound::sleeper_wakes);
            when_at_bag();
            return;
        }
        play("action_5");
    }

    void tap() {
        // Stays closed from the tap until fall_asleep, so one sleep counts as one tap however
        // often the pad is pressed.
        if (busy_ || doing_ != Doing::sleep) return;
        when_woken();
        pad_.destroy();
        busy_ = true;
        play("action_5");
        // The count goes up only in run_off, so it is still 0 or 1 at the first two taps. At the
        // third it is 2, and the sound waits until the number reaches the bag.
        if (times_tapped_ < hides) play_sound(Sound::sleeper_wakes);
        doing_ = Doing::start_path;
    }

    int times_tapped() const { return times_tapped_; }

    Callback when_woken;
    Callback when_asleep;
    Callback when_running;  // with `times_tapped` already counted
    Callback when_hidden_again;
    Callback when_at_bag;

private:
    Vec2 next_place() {
        // Places are drawn without putting them back. A round needs three, one at the start and
        // one for each of two runs, so with six in the pool the number does not hide twice in the
        // same place.
        if (pool_.empty()) pool_ = hiding_places;
        const int drawn = random().between(0, static_cast<int>(pool_.size()) - 1);
        const Vec2 place = pool_[drawn];
        pool_.erase(pool_.begin() + drawn);
        return place + above_place;
    }

    void fall_asleep() {
        busy_ = false;
        doing_ = Doing::sleep;
        depth = depth_at(position.y);
        // The pad lies in front of the piece that hides the number. At the frog the number's depth
        // is -30.4 and the pad's -60.4, ahead of the frog's -33.4, so the tap goes to the number.
        // It is made anew for each sleep because the place changes.
        pad_ = create<TapZone>(position + pad_above_feet, depth - pad_in_front, pad_size, then(&HidingNumber::tap));
        play(position.x < screen_centre.x ? "action_3" : "action_4");
        when_asleep();
    }

    void run_off() {
        if (!effect_is_playing(Sound::walk)) play_sound(Sound::walk, {.loop = true, .gain = 0.5, .pitch = 2});
        ++times_tapped_;
        Vec2 goal = by_the_bag;
        doing_ = Doing::move_to_bag;
        // The count already includes this tap: 1 and 2 lead to another hiding place, 3 to the bag.
        if (times_tapped_ <= hides) {
            doing_ = Doing::move_to_item;
            goal = next_place();
        }
        std::vector<Vec2> way;
        for (const int i : route_over(pond_trail(), position, goal, waypoint_reach)) way.push_back(pond_trail()[i]);
        // The route holds only waypoints and may be empty or stop short, so the goal is added by
        // hand. This also guarantees that way.front() below exists.
        way.push_back(goal);
        follow_smooth_path(run_speed, way);
        play(way.front().x < position.x ? "action_1" : "action_2");  // not "action_5" again, whose end means arrived
        when_running();
    }

    std::vector<Vec2> pool_;
    Ref<TapZone> pad_;
    Doing doing_ = Doing::sleep;
    int times_tapped_ = 0;
    bool busy_ = false;
};

// A piece of the pond that answers a tap while it idles. One that has "idle_2" stays changed.
class PondDecor : public Touchable {
    OBJECT_TYPE(PondDecor, Touchable, "g4_game_14_dummy");

    explicit PondDecor(SpriteRef sprite, Callback on_tap = {})
        : sprite_(std::move(sprite)), on_tap_(std::move(on_tap)) {}

    void on_create() override {
        set_sprite(sprite_);
        play("idle");
    }
    void on_press() override {
        // Taps during "action" are ignored, and a piece that has gone on to "idle_2" answers no
        // more, since nothing brings it back to "idle".
        if (animation() != "idle") return;
        play("action");
        // The plain pieces are created without a callback, so this relies on an empty Callback
        // being callable.
        on_tap_();
    }
    void on_animation_end() override {
        if (animation() == "action") play(has_animation("idle_2") ? "idle_2" : "idle");
    }

private:
    SpriteRef sprite_;
    Callback on_tap_;
};

// Flies off when tapped and comes back a few seconds later.
class Dragonfly : public Touchable {
    OBJECT_TYPE(Dragonfly, Touchable, "g4_game_14_fly");

    explicit Dragonfly(Callback on_tap) : on_tap_(std::move(on_tap)) {}

    void on_create() override {
        set_sprite(slot("spr_g14_fly"));
        play("action");  // away, until it flies in
        // Starting on the held last frame of the departure makes the dragonfly absent at first,
        // and the short timer then brings it in by the same way as after a tap.
        hold_last_frame();
        depth = -30;
        return_timer_.start(2);
    }
    void on_press() override {
        if (animation() != "idle") return;
        play("action");
        play_sound(Streamed::dragonflies_whirr);
        on_tap_();
    }
    void on_animation_end() override {
        if (animation() == "action_2") return play("idle");
        if (animation() != "action") return;
        hold_last_frame();
        return_timer_.start(seconds(random().between(3, return_most_seconds)));
    }

private:
    void fly_in() {
        animation_speed = 1;
        play("action_2");
        whirr_timer_.start(dragonfly_whirrs_after);
    }

    Callback on_tap_;
    Timer return_timer_{this, &Dragonfly::fly_in};
    Timer whirr_timer_{this, [this] { play_sound(Streamed::dragonflies_whirr); }};
};

// The front plant, whose dragonflies whirr out when it is tapped and settle back after a while.
class DragonflyPlant : public Touchable {
    OBJECT_TYPE(DragonflyPlant, Touchable, "g4_game_14_bush");

    explicit DragonflyPlant(Callback on_tap) : on_tap_(std::move(on_tap)) {}

    void on_create() override {
        set_sprite(slot("spr_g14_plan_2"));
        play("idle");
    }
    void on_press() override {
        if (animation() != "idle") return;
        play("action");
        play_sound(Streamed::dragonflies_whirr);
        on_tap_();
        return_timer_.start(seconds(random().between(3, return_most_seconds)));
    }
    void on_animation_end() override {
        if (animation() == "action") return play("idle_2");
        if (animation() == "action_2") return play("idle");
        // The timer only raises the flag; the return waits for the current "idle_2" to end, so
        // that animation is not cut off. If the timer runs out during "action", the flag is kept
        // until "idle_2" has played once.
        if (animation() == "idle_2" && fly_back_) {
            fly_back_ = false;
            play("action_2");
            play_sound(Streamed::dragonflies_whirr);
        }
    }

private:
    Callback on_tap_;
    bool fly_back_ = false;
    Timer return_timer_{this, [this] { fly_back_ = true; }};
};

struct Decor {
    const char* sprite;
    Vec2 at;
};

// These places, the frog's and plant 2's repeat the entries of hiding_places. Moving a piece means
// changing both, or the number will sleep in the open.
constexpr Decor plain_decor[] = {
    {"spr_g14_water_lily_2", {363, 421}}, {"spr_g14_water_lily_1", {324, 265}}, {"spr_g14_bush", {114, 334}},
    {"spr_g14_stone_2", {575, 220}},      {"spr_g14_stone_1", {937, 453}},
};
constexpr Vec2 dragonfly_place{512, 104};
constexpr Vec2 frog_place{703, 334};
constexpr Vec2 plant_2_place{142, 564};
constexpr Vec2 plant_1_place{625, 585};

const TypeName<Backdrop> pond_backdrop{"g_background"};

class PondRescue : public RescueScene {
    OBJECT_TYPE(PondRescue, RescueScene, "g4_game_14_control");

    PondRescue() : RescueScene({.number = 14, .pings_completion = false, .end_delay = seconds(1)}) {}

    void on_idle() override {
        // The number destroys itself once it is in the bag, so there may be nothing to point at;
        // the timer is restarted either way.
        if (number_) show_tap_hand(number_->position + hint_above);
        idle_hint_timer.start(help_timer);
    }

private:
    void start() override {
        play_voices({"g14_forest_1", "g14_forest_2"});
        create(pond_backdrop, screen_centre, backdrop_depth, slot("spr_g14_background"));
        lay_out_decor();
        number_ = create<HidingNumber>(first_stand, -10);
        wire_number();
        bring_bag(bag_place, {.rustle = Rustle::on_closing});
        idle_hint_timer.start(first_hint);
    }

    void lay_out_decor() {
        create<Dragonfly>(dragonfly_place, {}, then([this] { report({"tap_dragonfly"}); }));
        create<PondDecor>(frog_place, depth_at(frog_place.y), slot("spr_g14_frog"), then(&PondRescue::frog_tapped));
        for (const Decor& decor : plain_decor) create<PondDecor>(decor.at, depth_at(decor.at.y), slot(decor.sprite));
        create<DragonflyPlant>(plant_2_place, depth_at(plant_2_place.y), then([this] { report({"tap_bush"}); }));
        create<PondDecor>(plant_1_place, depth_at(plant_1_place.y), slot("spr_g14_plan_1"));
    }

    void wire_number() {
        // Hints stop from the tap until the number sleeps again. After the third tap it does not
        // sleep, so this pair starts no further hint.
        number_->when_woken = then([this] { stop_hints(); });
        number_->when_asleep = then([this] { idle_hint_timer.start(help_timer); });
        number_->when_running = then(&PondRescue::number_runs);
        number_->when_hidden_again = then([this] {
            play_voice("g14_forest_2");
            report({"number_tap_2"});
        });
        number_->when_at_bag = then([this] { close_bag_after(in_bag_after); });
    }

    void number_runs() {
        // The second run passes through both branches without a word, because its voice and report
        // come from when_hidden_again, once the number is asleep.
        if (number_->times_tapped() == 1) {
            play_voice("g14_forest_3");
            report({"number_tap_1"});
        } else if (number_->times_tapped() > hides) {
            praise();
            report({"number_tap_3"});
        }
    }

    void frog_tapped() {
        report({"tap_frog"});
        play_sound(Streamed::frog_croaks);
        frog_jump_timer_.start(croak_to_jump);
    }

    Ref<HidingNumber> number_;
    Timer frog_jump_timer_{this, [this] { play_sound(Streamed::frog_jumps); }};
};

}  // namespace

RoomScript pond_room() { return controlled_by<PondRescue>(); }

}  // namespace tt

/*
 * Runs a rescue in two stages: fireflies are dragged to a lamp, and the last of them brings out a
 * key to be dragged to a lock. FireflyRescue creates the actors and hands them callbacks, through
 * which a piece tells it that it has landed or come back; the count of landed fireflies decides
 * when the key appears. Firefly and CageKey both build on DragPiece, overriding what may be picked
 * up, where a drop counts and what follows it. The idle timer is started again after each of these
 * events, so a hand keeps showing the next move.
 */
#include "levels/numbers/fireflies/fireflies.h"

#include <algorithm>

#include "core/logging.h"
#include "core/scenery/animations.h"
#include "core/view/guards.h"
#include "levels/common/drag_piece.h"
#include "levels/numbers/common/caged_number.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 19 is caged at night. The child carries three fireflies from the bush into the dark lamp, and by its light
// a key shows, which opens the cage.
namespace tt {
namespace {

// A null `behind` means that nothing lies behind the picture, and start() then passes an empty
// sprite.
struct Scenery {
    const char* picture;
    const char* behind;
    Vec2 at;
    double depth;
};
constexpr Scenery scenery[] = {
    {"spr_g19_stars", "spr_g19_sky", {512, 90}, 10}, {"spr_g19_volley", nullptr, {512, 377}, 9},
    {"spr_g19_stub", nullptr, {883, 118}, 8},        {"spr_g19_tree", nullptr, {198, 188}, 8},
    {"spr_g19_tree_part", nullptr, {280, -90}, 7},
};

constexpr double number_depth = 6;
constexpr Vec2 bush_place{550, 375};
constexpr double bush_depth = 5;
constexpr Vec2 lamp_place{198, 182};
constexpr double lamp_depth = 4;
constexpr Vec2 light_offset{0, 50};
constexpr double light_step = 0.05;
// Three fireflies bring the light to 0.99. This does not follow the number of perches, so a change
// there needs a change here.
constexpr double light_per_firefly = 0.33;
constexpr BagPlace bag_place{.at = {936, 487}, .depth = 5, .scale = 1.2};

// `start` is where a firefly is created. Once it rides the bush, the bone gives its position.
struct Perch {
    Vec2 start;
    const char* bone;
};
constexpr Perch perches[] = {{{649, 283}, "kust6"}, {{476, 230}, "kust7"}, {{356, 346}, "kust9"}};
constexpr int fireflies_for_light = std::size(perches);

constexpr Vec2 catch_point{200, 220};
constexpr double catch_radius = 100;
constexpr Vec2 firefly_box{150, 150};
constexpr DragRules firefly_rules{.speed = 14,
                                  .held_depth = -3,
                                  .margin = 10,  // beyond half its box
                                  .corner_margin = 10,
                                  .banner = DragRules::Banner::top,
                                  .one_at_a_time = false};
constexpr double turn_step = 10;  // degrees a frame
constexpr int most_tilt = 30;     // on its branch, either way
constexpr double held_scale = 1.5;
constexpr double scale_step = 0.1;
constexpr double turns_from = 10;  // so far from its start, on either axis
constexpr double rest_after_miss = seconds(0.5);

constexpr Vec2 lock{795, 135};
constexpr Vec2 key_place{170, 380};
constexpr double key_depth = -3;
constexpr DragRules key_rules{.speed = 20, .margin = 0, .corner_margin = 10, .banner = DragRules::Banner::top};
constexpr double key_fade = 0.05;
constexpr double key_scale = 0.75;
constexpr double key_resting_angle = 90;
constexpr double key_turn_in_lock = 90;
constexpr double key_righting_step = 20;
constexpr double key_drops_itself_within = 80;
constexpr double key_counts_within = 100;
constexpr double key_sound_after = 10;

constexpr double cry_frame = 65;       // of "idle_1"
constexpr double number_in_bag = 123;  // a frame of "action_1"
constexpr double hint_reach = 1024;

const TypeName<CagedNumber> firefly_number{"g9_game_19_number"};

// Turns towards an angle by at most `step`, the short way round.
double turned_towards(double from, double to, double step) {
    // The gap is brought to between -180 and 180. From 350 to 10 by steps of 10, the gap of -340
    // becomes 20 and the result is 360; the next call finds a gap of 10 and returns exactly 10.
    // The result is not wrapped, but the last step lands on `to` itself, which turn_to_flight()
    // relies on.
    double gap = std::fmod(to - from, 360);
    if (gap > 180) gap -= 360;
    if (gap < -180) gap += 360;
    return std::abs(gap) <= step ? to : from + (gap > 0 ? step : -step);
}

class FireflyBush : public Actor {
    OBJECT_TYPE(FireflyBush, Actor, "g9_game_19_bush");

    void on_create() override {
        set_sprite(slot("spr_g19_bush"));
        play("idle");
    }
};

// It grows brighter with every firefly inside.
class Lamp : public Actor {
    OBJECT_TYPE(Lamp, Actor, "g9_game_19_lamp");

    void on_create() override {
        set_sprite(slot("spr_g19_lamp"));
        light_ = slot("spr_g19_lamp_light");
    }
    // `light` is the goal and shown_light_ follows it, so one firefly's 0.33 takes about seven
    // frames to appear.
    void on_update() override { shown_light_ = approach(shown_light_, light, light_step); }
    void on_draw(Canvas& canvas) override {
        safe_draw_self(canvas);
        if (!light_) return;
        Look glow = look();
        glow.alpha = shown_light_;
        glow.frame = 0;
        // The offset is scaled and turned with the lamp, so the glow stays at the same spot on it.
        canvas.draw(light_, position + rotated(light_offset * scale, angle), glow);
    }

    double light = 0;

private:
    SpriteRef light_;
    double shown_light_ = 0;
};

class Firefly : public DragPiece {
    OBJECT_TYPE(Firefly, DragPiece, "g9_game_19_firefly");

    Firefly(const Perch& perch, Ref<FireflyBush> bush, Ref<Actor> scene)
        : DragPiece(firefly_rules), perch_(perch), bush_(std::move(bush)), scene_(std::move(scene)) {}

    void on_create() override {
        set_sprite(slot("spr_g19_firefly"));
        play("idle_1");
        start_at_random_frame();
        tilt_ = random().between(-most_tilt, most_tilt);
    }

    // The box grows with the firefly, to 225 a side when held.
    std::optional<Rect> box() const override { return Rect::around(position, firefly_box * absolute(scale)); }

    // However much it has grown, it keeps half its box from the edges and the banner, so that it reaches the lamp.
    void keep_in_sight() override {
        // Half of 150 plus the margin of 10 gives 85. The size at scale 1 is used here and for the
        // edges, while the corners take the grown size.
        const double reach = firefly_box.y / 2 + rules.margin;
        keep_in_view(*this, {.margin = rules.margin, .extent = {.size = firefly_box}});
        keep_off_corners(*this, {.margin = rules.corner_margin, .extent = {.size = firefly_box, .use_scale = true}});
        keep_below_top_banner(*this, reach);
    }

    void on_update() override {
        // The goal is 1.5 when held and 1 at rest, so growing takes about five frames.
        scale = uniform(approach(scale.x, target_scale_, scale_step));
        if (turning_) turn_to_flight();
        if (stage() == Stage::held) angle = turned_towards(angle, 0, turn_step);
        if (rides_bush()) ride_bush();
        Base::on_update();
    }

    bool rides_bush() const {
        // While one of these fails, the finger, a flight, the turn before it or the pause after a
        // miss decides the place, and ride_bush() would pull the firefly away from it.
        return stage() == Stage::resting && !on_path() && !turning_ && !resting_timer_.running();
    }

    Callback when_in_lamp;
    Callback when_back;

private:
    // After a miss "idle_2" plays on until rest_on_branch(), so the firefly cannot be caught again
    // before it has settled.
    bool may_pick_up() const override { return animation() == "idle_1" && rides_bush() && Base::may_pick_up(); }

    void on_picked_up() override {
        scene_->stop_hints();
        change_animation_smoothly("idle_2");
        target_scale_ = held_scale;
    }

    std::optional<Vec2> landing_place() const override {
        return less(distance(position, catch_point), catch_radius) ? std::optional(catch_point) : std::nullopt;
    }

    // It first turns its head the way that it will fly, unless it is hardly away from its branch.
    void on_dropped(bool hit) override {
        // Kept for turn_to_flight(), which starts the flight some frames later.
        destination_ = hit ? catch_point : start_position;
        if (hit) {
            play_drop_success();
            play_sound(random().coin() ? Streamed::firefly_in_lamp_1 : Streamed::firefly_in_lamp_2);
        } else {
            play_drop_failure();
        }
        const Vec2 away = position - start_position;
        // Within 10 on both axes there is no turn, and whatever path is under way goes on.
        if (std::abs(away.x) <= turns_from && std::abs(away.y) <= turns_from) return;
        // The firefly stays where it was dropped while it turns, and turn_to_flight() gives it a
        // new path.
        stop_path();
        turning_ = true;
        heading_ = std::round(direction_to(position, destination_) - 90);
        // A direction of 300 gives 210, which becomes -150.
        if (heading_ > 180) heading_ -= 360;
    }

    void turn_to_flight() {
        angle = turned_towards(angle, heading_, turn_step);
        // An exact comparison works because turned_towards() returns the goal itself on its last
        // step.
        if (angle != heading_) return;
        turning_ = false;
        follow_smooth_path(rules.speed, {destination_});
    }

    void on_landed() override {
        // The scene counts the firefly before it is destroyed. The callback is not checked, so it
        // must be set before the firefly can land.
        when_in_lamp();
        destroy();
    }

    void on_returned() override {
        when_back();
        // For half a second it stays put, still large. Then rest_on_branch() calms it, and
        // rides_bush() holds again.
        resting_timer_.start(rest_after_miss);
    }

    void rest_on_branch() {
        target_scale_ = 1;
        change_animation_smoothly("idle_1");
    }

    void ride_bush() {
        const auto bone = bush_ ? bush_->get_bone_state(perch_.bone) : std::nullopt;
        if (!bone) {
            // ride_bush() runs each frame at rest, so the flag limits a missing bone to one line
            // in the log. The firefly then stays where it is.
            if (!bone_missing_logged_) logging(game(), LogLevel::error, std::string("no bone ") + perch_.bone);
            bone_missing_logged_ = true;
            return;
        }
        position = bone->position;
        // The way home moves with the branch. During a drag it keeps the last place ridden, and a
        // miss flies back there.
        start_position = position;
        angle = turned_towards(angle, bone->angle + tilt_, turn_step);
    }

    Perch perch_;
    Ref<FireflyBush> bush_;
    Ref<Actor> scene_;
    int tilt_ = 0;
    double target_scale_ = 1;
    bool turning_ = false;
    double heading_ = 0;
    Vec2 destination_;
    bool bone_missing_logged_ = false;
    Timer resting_timer_{this, &Firefly::rest_on_branch};
};

// It fades in by the lamp's light.
class CageKey : public DragPiece {
    OBJECT_TYPE(CageKey, DragPiece, "g9_game_19_key");

    CageKey(Ref<NumberScene> scene, Callback when_in_lock, Callback when_back)
        : DragPiece(key_rules),
          scene_(std::move(scene)),
          when_in_lock_(std::move(when_in_lock)),
          when_back_(std::move(when_back)) {
        // Starts unseen; at 0.05 a frame it takes 20 frames to show, and may_pick_up() waits for
        // the full alpha.
        alpha = 0;
        scale = uniform(key_scale);
        angle = key_resting_angle;
    }

    void on_create() override {
        set_sprite(slot("spr_g19_key"));
        sound_timer_.start(key_sound_after);
    }

    void on_update() override {
        alpha = approach(alpha, 1, key_fade);
        // Held, the key turns upright from 90 in five frames: 70, 50, 30, 10, 0. An angle over 180
        // goes up to 360 instead, the shorter way.
        if (stage() == Stage::held) angle = approach(angle, angle > 180 ? 360 : 0, key_righting_step);
        // In flight the angle follows the share of the path covered, from 0 to turn_, so the turn
        // ends together with the flight.
        if (path_run) angle = lerp(0, turn_, path_run->share);
        Base::on_update();
    }

private:
    bool may_pick_up() const override { return alpha == 1 && Base::may_pick_up(); }
    void on_picked_up() override { scene_->stop_hints(); }

    // Two distances apply. A held key drops by itself nearer than 80 to the lock, while one let go
    // by the child counts up to 100: at 90 it stays in the hand, but lifting the finger opens the
    // lock.
    bool drops_itself() const override { return less(distance(position, lock), key_drops_itself_within); }
    std::optional<Vec2> landing_place() const override {
        return at_most(distance(position, lock), key_counts_within) ? std::optional(lock) : std::nullopt;
    }

    void on_dropped(bool hit) override {
        if (!hit) {
            // Flying back, it turns from upright to the angle at which it lay.
            turn_ = key_resting_angle;
            return play_drop_failure();
        }
        turn_ = lock.x > position.x ? key_turn_in_lock : -key_turn_in_lock;
        // Keeps the key from being taken again on its way into the lock.
        touch_enabled = false;
        play_drop_success();
    }

    void on_landed() override {
        scene_->report({"unlock_number"});
        when_in_lock_();
        destroy();
    }

    void on_returned() override {
        angle = key_resting_angle;
        when_back_();
    }

    Ref<NumberScene> scene_;
    Callback when_in_lock_;
    Callback when_back_;
    double turn_ = 0;
    Timer sound_timer_{this, [this] { play_sound(Streamed::key_appears); }};
};

class FireflyRescue : public RescueScene {
    OBJECT_TYPE(FireflyRescue, RescueScene, "g9_game_19_control");

    FireflyRescue() : RescueScene({.number = 19, .pings_completion = false, .end_delay = seconds(1)}) {}

    void on_idle() override {
        // The key is created when the last firefly has landed, so it comes first here. With
        // neither to show, the timer is still started again.
        if (const auto key = find<CageKey>()) {
            show_drag_hand({key->position, lock});
        } else if (const auto firefly = nearest_to_lamp()) {
            show_drag_hand({firefly->position, catch_point});
        }
        wait_for_child();
    }

private:
    void start() override {
        play_voices({"g19_firefly_1", "g19_firefly_2", "g19_firefly_3"}, then(&FireflyRescue::wait_for_child));
        for (const Scenery& part : scenery) {
            create<Backdrop>(part.at, part.depth, slot(part.picture), part.behind ? slot(part.behind) : SpriteRef{});
        }
        number_ = create(firefly_number, screen_centre, number_depth, slot("spr_g19_number"), cry_frame);
        const auto bush = create<FireflyBush>(bush_place, bush_depth);
        lamp_ = create<Lamp>(lamp_place, lamp_depth);
        for (const Perch& perch : perches) {
            const auto firefly = create<Firefly>(perch.start, -1, perch, bush, this);
            // Both are set straight after creation, since the firefly calls them without checking.
            firefly->when_in_lamp = then(&FireflyRescue::count_firefly);
            firefly->when_back = then(&FireflyRescue::wait_for_child);
        }
        bring_bag(bag_place, {.rustle = Rustle::never});
    }

    void wait_for_child() { idle_hint_timer.start(help_timer); }

    Ref<Firefly> nearest_to_lamp() const {
        Ref<Firefly> nearest;
        double nearest_reach = hint_reach;
        each<Firefly>([&](Firefly& firefly) {
            const double reach = distance(firefly.position, catch_point);
            // The search begins at 1024, so a firefly that far or further gets no hint, and the
            // first found wins a tie.
            if (less(reach, nearest_reach)) {
                nearest = &firefly;
                nearest_reach = reach;
            }
        });
        return nearest;
    }

    void count_firefly() {
        ++fireflies_in_lamp_;
        lamp_->light += light_per_firefly;
        if (fireflies_in_lamp_ == fireflies_for_light) {
            // After the third firefly the hint timer waits for the voices to end, though the key
            // is created at once. After the first two it starts immediately.
            play_voices({"g19_bear_4", "g19_bear_5"}, then(&FireflyRescue::wait_for_child));
            create<CageKey>(key_place, key_depth, this, then(&FireflyRescue::set_number_free),
                            then(&FireflyRescue::wait_for_child));
        } else {
            wait_for_child();
        }
        // The count has already grown, so the steps run from "move_item_1" to "move_item_3".
        report({"move_item_" + std::to_string(fireflies_in_lamp_)});
    }

    void set_number_free() {
        number_->set_free();
        close_bag_after(number_in_bag);
    }

    Ref<CagedNumber> number_;
    Ref<Lamp> lamp_;
    int fireflies_in_lamp_ = 0;
};

}  // namespace

RoomScript fireflies_room() { return controlled_by<FireflyRescue>(); }

}  // namespace tt

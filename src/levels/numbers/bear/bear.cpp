/*
 * Runs the rescue as two dragging games joined by callbacks. Pressing a berry on the bush creates
 * a loose one that takes over the finger; dropped near the mouth it fades out and then feeds the
 * bear. The meal that empties the bush sends the bear to sleep, which first stops the hints and
 * then brings the key into play. The key in the lock frees the number and sets the closing of the
 * bag. Hints share one idle timer, started again after drops and after each hint.
 */
#include "levels/numbers/bear/bear.h"

#include <cmath>

#include "core/scenery/animations.h"
#include "core/sound/voices.h"
#include "levels/common/drag_piece.h"
#include "levels/numbers/common/caged_number.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 9 is caged beside a hungry bear. The child feeds it six berries from the bush; the bear falls asleep with
// the cage's key beside it, and the child takes the key to the lock.
namespace tt {
namespace {

constexpr double backdrop_depth = 10;
constexpr double picked_depth = -2;
constexpr BagPlace bag_place{.at = {932, 488}, .depth = -1, .scale = 1.2};

constexpr Vec2 mouth{230, 234};
constexpr double mouth_reach = 120;
constexpr Vec2 berry_hint_end{230, 248};
// Used for the hints and, by their count, for how many meals bring sleep. Each place needs a
// picture too, from "spr_g9_berry_1" on.
constexpr Vec2 berry_places[] = {{400, 250}, {555, 185}, {695, 230}, {430, 400}, {575, 320}, {690, 385}};
constexpr int berries_to_sleep = std::size(berry_places);

constexpr Vec2 lock{790, 136};
constexpr double lock_reach = 120;
constexpr Vec2 key_hint_end{800, 144};
constexpr Vec2 key_place{142, 441};

constexpr double hint_repeat = seconds(9);
constexpr double cry_frame = 73.5;     // of "idle_1", just past 73
constexpr double number_in_bag = 125;  // a frame of "action_1"
constexpr double grumbles_at = 76;     // frames of the awake bear's "idle_1"
constexpr double roars_at = 278;

// A picked berry swings twice as it comes off the bush.
constexpr double wobble_step = 0.08;
constexpr double wobble_squash = 0.64;
constexpr double eaten_fade = 0.06;
constexpr double eaten_smallest = 0.4;
constexpr DragRules berry_rules{.speed = 20, .banner = DragRules::Banner::top, .one_at_a_time = false};

constexpr DragRules key_rules{.speed = 34, .banner = DragRules::Banner::top};
constexpr double key_small = 0.5;
constexpr double key_held = 0.9;
constexpr double key_growth = 0.22;  // of the way, a frame

const TypeName<CagedNumber> bear_number{"g9_number"};
const TypeName<Backdrop> bear_backdrop{"g9_background"};

class Bear : public Actor {
    OBJECT_TYPE(Bear, Actor, "g9_bear");

    void on_create() override {
        set_sprite(slot("spr_g9_bear"));
        play("idle_1");
    }

    void on_update() override {
        if (animation() != "idle_1") return;
        if (crossed_frame(grumbles_at)) play_sound(Sound::bear_grumbles);
        if (crossed_frame(roars_at)) play_sound(Sound::bear_roars);
    }

    void on_animation_end() override {
        // Checked when a bite ends and not when it begins, so the sixth bite plays to its end
        // before the bear nods off.
        if (animation() == "action_1") return fed_ < berries_to_sleep ? play("idle_1") : fall_asleep();
        if (animation() == "action_2") {
            play("idle_2");
            // Both callbacks are called unchecked, so the scene sets them as soon as it has
            // created the bear.
            when_asleep();
        }
    }

    void eat() {
        stop_sound(Sound::bear_grumbles);
        stop_sound(Sound::bear_roars);
        play_sound(Sound::bear_eats);
        play("action_1");
        ++fed_;
    }
    int fed() const { return fed_; }

    // Asleep, with or without the key shown beside it.
    void show_key(bool shown) {
        // The frame is carried over to the other animation, so the sleeper does not jump when the
        // key is taken or put back.
        const double at = frame();
        play(shown ? "idle_2" : "idle_3");
        set_frame(at);
    }

    Callback when_falling_asleep;
    Callback when_asleep;

private:
    void fall_asleep() {
        // Comes before the new sound, which would otherwise be ended along with the old ones.
        end_sound_session();
        play_sound(Sound::bear_falls_asleep);
        play("action_2");
        when_falling_asleep();
    }

    int fed_ = 0;
};

class BushBerry;

// A berry off the bush, in the child's fingers.
class PickedBerry : public DragPiece {
    OBJECT_TYPE(PickedBerry, DragPiece, "g9_berry_pick");

    PickedBerry(Ref<BushBerry> bush_berry, Ref<Bear> bear, Ref<NumberScene> scene)
        : DragPiece(berry_rules),
          bush_berry_(std::move(bush_berry)),
          bear_(std::move(bear)),
          scene_(std::move(scene)) {}

    void on_create() override { set_sprite(slot("spr_g9_berry")); }
    void on_update() override;

private:
    std::optional<Vec2> landing_place() const override {
        // A berry let go at (230, 340) is 106 from the mouth and gets eaten; at (230, 360) it is
        // 126 away and goes back to the bush.
        return less(distance(position, mouth), mouth_reach) ? std::optional(mouth) : std::nullopt;
    }
    void on_picked_up() override { play_sound(Sound::grab); }
    void on_dropped(bool hit) override;
    void on_landed() override { eaten_ = true; }
    void on_returned() override;
    void wobble();

    Ref<BushBerry> bush_berry_;
    Ref<Bear> bear_;
    Ref<NumberScene> scene_;
    double wobbled_ = 0;
    bool eaten_ = false;
};

// A berry on the bush. A touch picks it, and the same finger drags it on.
class BushBerry : public Touchable {
    OBJECT_TYPE(BushBerry, Touchable, "g9_berry");

    BushBerry(int index, Ref<Bear> bear, Ref<NumberScene> scene)
        : index_(index), bear_(std::move(bear)), scene_(std::move(scene)) {}

    void on_create() override {
        set_sprite(slot("spr_g9_berry_" + std::to_string(index_ + 1)));
        play("idle_1");
    }

    void on_press() override {
        if (picked_) return;
        scene_->stop_hints();
        picked_ = true;
        play("idle_2");
        const auto picked = create<PickedBerry>(finger_at, picked_depth, this, bear_, scene_);
        // The touch has already gone to the berry on the bush, so it is passed on by hand. The
        // finger is taken over before it is cleared here, and on_press() then starts the drag as
        // if the loose berry had been touched itself.
        picked->take_finger_from(*this);
        holding_finger = no_finger;
        picked->on_press();
    }

    void hang_again() {
        picked_ = false;
        play("idle_1");
    }
    bool is_picked() const { return picked_; }
    Vec2 place() const { return berry_places[index_]; }

private:
    int index_;
    Ref<Bear> bear_;
    Ref<NumberScene> scene_;
    bool picked_ = false;
};

void PickedBerry::on_update() {
    wobble();
    if (eaten_) {
        // Takes 17 updates at 0.06 each. The size follows alpha, so at 0.5 the berry is at 0.7 of
        // full size. The bear eats only when alpha reaches 0, and the berry is gone straight
        // after, so each counts once.
        alpha = approach(alpha, 0, eaten_fade);
        scale = uniform(lerp(eaten_smallest, 1, alpha));
        if (alpha == 0) {
            bear_->eat();
            return destroy();
        }
    }
    Base::on_update();
}

// Two squash-and-stretch swings that die out.
void PickedBerry::wobble() {
    // Stops once the berry is eaten, as the shrinking in on_update() then sets the scale.
    if (wobbled_ >= 1 || eaten_) return;
    wobbled_ = std::min(1.0, wobbled_ + wobble_step);
    const double squash = lerp(wobble_squash, 1, wobbled_);
    // The sine makes two full turns while wobbled_ goes from 0 to 1. On the first update, at 0.08,
    // squash is 0.67 and phase 0.92, so the berry is about 1.43 wide and 0.73 high. At 1 squash is
    // 1, which leaves both sides at exactly 1 whatever the phase.
    const double phase = (std::sin(4 * pi * wobbled_) + 1) / 2;
    scale = {lerp(squash, 1 / squash, phase), lerp(1 / squash, squash, phase)};
}

void PickedBerry::on_dropped(bool hit) {
    scene_->idle_hint_timer.start(hint_repeat);
    if (!hit) return play_drop_failure();
    // Keeps the berry from being caught again on its way into the mouth.
    touch_enabled = false;
    // The meal is counted only after the fade, hence the 1: with two eaten, this reports
    // "move_item_3".
    scene_->report({"move_item_" + std::to_string(bear_->fed() + 1)});
    play_drop_success();
}

void PickedBerry::on_returned() {
    bush_berry_->hang_again();
    destroy();
}

// The cage's key. It rests, unseen, where the sleeping bear's picture shows it.
class CageKey : public DragPiece {
    OBJECT_TYPE(CageKey, DragPiece, "g9_key");

    CageKey(Ref<Bear> bear, Ref<NumberScene> scene, Callback when_in_lock)
        : DragPiece(key_rules),
          bear_(std::move(bear)),
          scene_(std::move(scene)),
          when_in_lock_(std::move(when_in_lock)) {
        visible = false;
    }

    void on_create() override { set_sprite(slot("spr_g9_key")); }

    void on_update() override {
        // A step is (0.9 - 0.5) * 0.22 = 0.088, so the key grows or shrinks fully in 5 updates.
        // approach() stops exactly on the target, which the equality tests on the scale rely on.
        if (visible) scale = uniform(approach(scale.x, target_scale_, (key_held - key_small) * key_growth));
        if (done_ && scale.x == key_small) return put_away();
        Base::on_update();
    }

    void on_path_end() override {
        Base::on_path_end();
        // Reached after the flight into the lock and after the one back to the bear. Either way
        // the key shrinks first, and put_away() then tells them apart by the stage.
        target_scale_ = key_small;
        done_ = true;
    }

private:
    // An unseen key can be taken at once, a visible one only at its full held size, and none while
    // it shrinks.
    bool may_pick_up() const override { return !done_ && (!visible || scale.x == key_held) && Base::may_pick_up(); }

    void on_picked_up() override {
        scene_->stop_hints();
        play_sound(Sound::grab);
        // The key vanishes from the bear's picture in the same step as the real one appears, so
        // there are never two on show.
        bear_->show_key(false);
        visible = true;
        scale = uniform(key_small);
        target_scale_ = key_held;
    }

    // The key leaves the finger as soon as it is within reach of the lock; the child need not let
    // go.
    bool drops_itself() const override { return landing_place().has_value(); }
    std::optional<Vec2> landing_place() const override {
        return less(distance(position, lock), lock_reach) ? std::optional(lock) : std::nullopt;
    }

    void on_dropped(bool hit) override {
        if (!hit) {
            scene_->idle_hint_timer.start(hint_repeat);
            return play_drop_failure();
        }
        touch_enabled = false;
        scene_->report({"unlock_number"});
        play_drop_success();
    }

    void put_away() {
        done_ = false;
        if (stage() == Stage::placed) {
            when_in_lock_();
            return destroy();
        }
        // Back beside the bear, the key hides and the picture shows it again. With done_ cleared
        // above, it can be taken once more.
        visible = false;
        scale = uniform(1);
        bear_->show_key(true);
    }

    Ref<Bear> bear_;
    Ref<NumberScene> scene_;
    Callback when_in_lock_;
    double target_scale_ = 1;
    bool done_ = false;  // shrinking at the end of a flight
};

class BearRescue : public RescueScene {
    OBJECT_TYPE(BearRescue, RescueScene, "g9_control");

    BearRescue() : RescueScene({.number = 9}) {}

    void on_idle() override {
        // The key exists only once the bear is asleep, so finding it tells which game is on. With
        // no key and no berry left on the bush no hand is shown, but the timer still runs on.
        if (const auto key = find<CageKey>()) {
            show_drag_hand({key->position, key_hint_end});
        } else if (const auto berry = first_on_bush()) {
            show_drag_hand({berry->place(), berry_hint_end});
        }
        idle_hint_timer.start(hint_repeat);
    }

private:
    void start() override {
        play_sound(Sound::bear_forest, {.loop = true});
        play_voices({"g9_bear_1", "g9_bear_2", "g9_bear_3"}, then([this] { idle_hint_timer.start(help_timer); }));
        create(bear_backdrop, screen_centre, backdrop_depth, slot("spr_g9_background"));
        number_ = create(bear_number, screen_centre, 0, slot("spr_g9_number"), cry_frame);
        bear_ = create<Bear>(screen_centre);
        bear_->when_falling_asleep = then(&BearRescue::stop_hints);
        bear_->when_asleep = then(&BearRescue::offer_key);
        for (int index = 0; index < std::ssize(berry_places); ++index) {
            // Every berry stands at the screen's centre and differs by its picture, so place() and
            // not its position tells the hint where to point.
            create<BushBerry>(screen_centre, {}, index, bear_, this);
        }
        bring_bag(bag_place, {.rustle = Rustle::never});
    }

    Ref<BushBerry> first_on_bush() const {
        Ref<BushBerry> found;
        each<BushBerry>([&](BushBerry& berry) {
            // Keeps the first berry still hanging and passes over the rest; the result is empty
            // when all are picked.
            if (!found && !berry.is_picked()) found = &berry;
        });
        return found;
    }

    void offer_key() {
        create<CageKey>(key_place, picked_depth, bear_, this, then(&BearRescue::set_number_free));
        // The old sounds and any voice sequence still under way are ended before the new ones
        // start, or the new ones would go with them.
        end_sound_session();
        destroy_all<VoiceSequence>();
        play_voices({"g9_bear_4", "g9_bear_5"});
        play_sound(Sound::bear_snores, {.loop = true});
        idle_hint_timer.start(hint_repeat);
    }

    void set_number_free() {
        end_sound_session();
        destroy_all<VoiceSequence>();
        number_->set_free();
        // Counted from here, as set_free() has just been called, so the bag shuts when the
        // number's animation has brought it inside.
        close_bag_after(number_in_bag);
    }

    Ref<CagedNumber> number_;
    Ref<Bear> bear_;
};

}  // namespace

RoomScript bear_room() { return controlled_by<BearRescue>(); }

}  // namespace tt

/*
 * Stages the opening of a door held by four padlocks. PadlockRescue brings a Witch, whose timers
 * drop a Keyring and wake the door; the Keyring bursts and scatters the Key objects, and the view
 * closes in when all have settled. A dragged Key looks for the Padlock with its own picture and
 * opens it on landing; the Padlock calls back after its animation, and the last one frees the
 * number. Control passes through callbacks given at creation, while keys and padlocks find each
 * other by searching the scene, so the order of destroying and calling back matters.
 */
#include "levels/numbers/padlocks/padlocks.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/hints/hands.h"
#include "core/scenery/animations.h"
#include "core/view/camera.h"
#include "levels/common/drag_piece.h"
#include "levels/numbers/common/lock_colours.h"
#include "levels/numbers/common/loop_cry.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 7 is locked behind a door with four padlocks. A witch drops a keyring that bursts into eight keys, and the
// child opens each padlock with the key of its colour.
namespace tt {
namespace {

struct Layer {
    const char* picture;
    double depth;
};
constexpr Layer layers[] = {{"spr_g7_bg_0", 20}, {"spr_g7_bg_1", 19}, {"spr_g7_bg_2", 18}, {"spr_g7_bg_3", 17}};

constexpr Vec2 door_place{641, 345};
constexpr double door_depth = 1;  // behind the bag, into which the number runs
constexpr double door_scale = 0.46;
constexpr double witch_depth = -10;

struct Placing {
    Vec2 at;
    double depth;
};
constexpr Placing padlock_places[] = {{{617, 411}, -1}, {{461, 409}, -1}, {{594, 374}, -3}, {{483, 371}, -3}};
// The bars lie between the padlocks in depth: from back to front, two padlocks at -1, a bar at -2,
// two padlocks at -3, a bar at -4, and then the keys at -5.
constexpr Placing bar_places[] = {{{540, 395}, -2}, {{538, 358}, -4}};
constexpr double padlock_scale = 0.46;
constexpr double bar_scale = 0.234;

struct KeySpot {
    Vec2 at;
    double angle;
};
// The length of this list decides how many keys fly out and how many must settle before the view
// closes in.
constexpr KeySpot key_spots[] = {{{325, 363}, 140.89}, {{700, 460}, -90.33}, {{748, 272}, -67.47},
                                 {{633, 203}, 49.76},  {{196, 403}, 99.63},  {{288, 455}, -104.21},
                                 {{516, 460}, 95.34},  {{418, 177}, -42.3}};
constexpr double key_depth = -5;
constexpr double key_scale_on_ring = 0.45;
constexpr double key_scatter_speed = 400;
constexpr double key_scatter_rise = 150;
constexpr double key_scatter_turns = 720;
constexpr double fade_step = 0.2;
constexpr DragRules key_rules{
    .speed = 20, .return_speed = 30, .held_depth = -6, .margin = 10, .banner = DragRules::Banner::top};
constexpr double padlock_reach = 80;
constexpr double throw_away_reach = 40;  // of a key that opens nothing
constexpr double throw_speed = 300;
constexpr double throw_turns = 1488;

// Frames from the witch's coming.
constexpr double keyring_drops = 67;
constexpr double door_wakes = 90;

constexpr Vec2 keyring_drop_place{208, 100};
constexpr double keyring_speed = 300;
constexpr double keyring_turn = 475;
constexpr double keyring_scale_from = 0.7;

// Once the keys lie still, the view closes in on the door and keeps it so.
constexpr double zoom_step = 0.05;
constexpr double zoomed_width = 800;
constexpr Vec2 zoomed_corner_shift{0, 90};
constexpr double zoomed_left = 110;
// Counted from the first zoom step. At 0.05 a step the zoom takes 20 updates, so the bag comes
// about when the view has arrived.
constexpr double bag_after_keys = 20;
constexpr BagPlace bag_place{.at = {839, 463}, .depth = 0, .scale = 0.6};
constexpr double number_in_bag = 102;  // a frame of the door's "action_2"

constexpr double hint_repeat = seconds(8);
constexpr double cry_frame = 64;  // of the door's "idle"

// The door with the number behind it.
class LockedDoor : public Actor {
    OBJECT_TYPE(LockedDoor, Actor, "g7_door");

    // The door stands frozen at the start of action_1. Its end, which leads to idling and the
    // cries, cannot come until wake lets the animation run.
    void on_create() override {
        set_sprite(slot("spr_g7_number"));
        scale = uniform(door_scale);
        play("action_1");
        animation_speed = 0;
    }
    void on_update() override { cry_.update(*this); }
    void on_animation_end() override {
        if (animation() == "action_1") play("idle");
        if (animation() == "action_2") hold_last_frame();
    }

    void wake() {
        play("action_1");
        animation_speed = 1;
    }
    void open() {
        play_sound(Sound::prisoner_freed);
        praise();
        play("action_2");
    }

private:
    LoopCry cry_{"idle", cry_frame, Sound::prisoner_cries};
};

class LockBar : public Actor {
    OBJECT_TYPE(LockBar, Actor, "g7_lockbar");

    void on_create() override {
        set_sprite(slot("spr_g7_lock_d"));
        scale = uniform(bar_scale);
    }
};

class Padlock : public Actor {
    OBJECT_TYPE(Padlock, Actor, "g7_padlock");

    // The colour is an index into lock_colours, and so must lie within it.
    Padlock(int colour, Callback when_opened) : colour_(colour), when_opened_(std::move(when_opened)) {}

    void on_create() override {
        set_sprite(slot("spr_g7_padlock"));
        scale = uniform(padlock_scale);
        set_skin(lock_colours[colour_].skin);
        play("idle");
        // Keeps the four padlocks from moving in step.
        start_at_random_frame();
    }
    void on_animation_end() override {
        if (animation() != "action") return;
        // Destroyed before the callback, since count_open_padlock asks whether any padlock exists.
        // In the other order the last one would still find itself, and the door would not open.
        destroy();
        when_opened_();
    }

    int key_picture() const { return lock_colours[colour_].key_picture; }
    // True from open until the padlock is gone, during which landing_place refuses it.
    bool is_opening() const { return animation() == "action"; }

    void open(const NumberScene& scene) {
        play_sound(Sound::unlock);
        play("action");
        scene.report({lock_colours[colour_].step});
    }

private:
    int colour_;
    Callback when_opened_;
};

// One of the eight keys. It flies out of the keyring to its spot, and is dragged from there.
class Key : public DragPiece {
    OBJECT_TYPE(Key, DragPiece, "g7_key");

    Key(int picture, double resting_angle, Ref<NumberScene> scene)
        : DragPiece(key_rules), picture_(picture), resting_angle_(resting_angle), scene_(std::move(scene)) {}

    void on_create() override {
        set_sprite(slot("spr_g7_keys"));
        set_frame(picture_);
        animation_speed = 0;
    }

    void on_update() override {
        // A full fade takes about five updates at 0.2 each. A key that has done its work is
        // destroyed at the end of it; the others merely become invisible and can come back through
        // fade_in.
        alpha = approach(alpha, fading_out_ ? 0 : 1, fade_step);
        if (hit_ && alpha == 0) return destroy();
        turn_on_the_way();
        Base::on_update();
    }

    // The key's own two flights are dealt with first; the paths of a drag, to a landing or back to
    // the spot, are left to the base class.
    void on_path_end() override {
        if (scattering_) return settle();
        if (thrown_) return destroy();
        Base::on_path_end();
    }

    // From where the keyring burst, up and round to its spot.
    void scatter_from(Vec2 burst) {
        position = burst;
        scale = uniform(key_scale_on_ring);
        // The spot was given as the place of creation and is still kept in start_position,
        // although the key has just been moved to the burst.
        const Vec2 spot = start_position;
        // The top of the arc is halfway across and 150 above the higher end, y growing downwards.
        // From (128, 460) to the spot (700, 460) it is (414, 310).
        const Vec2 top{(burst.x + spot.x) / 2, std::min(burst.y, spot.y) - key_scatter_rise};
        start_path(Path::smooth({{burst, 10}, {top, 4}, {spot, 10}}), key_scatter_speed);
        scattering_ = true;
        // 720 adds two whole turns, so the key ends the flight looking as it will when settle sets
        // the plain resting angle.
        turn_ = resting_angle_ + key_scatter_turns;
    }

    // Null for a key that fits no padlock and also for one whose padlock has been opened and
    // destroyed.
    Ref<Padlock> own_padlock() const {
        Ref<Padlock> found;
        each<Padlock>([&](Padlock& padlock) {
            if (padlock.key_picture() == picture_) found = &padlock;
        });
        return found;
    }
    // Goes by the colour alone, so unlike own_padlock it stays true after the padlock is gone.
    bool opens_a_padlock() const { return colour_opened_by(picture_).has_value(); }
    bool is_resting() const { return stage() == Stage::resting && !scattering_ && !on_path(); }
    void fade_in() {
        // A used key must not come back while the others do.
        if (!hit_) fading_out_ = false;
    }
    void fade_out() { fading_out_ = true; }

    Callback when_settled;

private:
    // A key must be fully visible to be taken. As lifting one fades out the rest, this also keeps
    // a second key from being lifted meanwhile.
    bool may_pick_up() const override { return !scattering_ && !fading_out_ && alpha == 1 && Base::may_pick_up(); }

    void on_picked_up() override {
        scene_->stop_hints();
        play_sound(Sound::key_grabbed);
        angle = 0;
        each<Key>([this](Key& other) {
            if (&other != this) other.fade_out();
        });
    }

    bool drops_itself() const override { return landing_place().has_value(); }

    // The only target is the key's own padlock, nearer than 80 and not yet opening: at 79 the key
    // lands, at 80 it does not.
    std::optional<Vec2> landing_place() const override {
        const auto padlock = own_padlock();
        if (padlock && !padlock->is_opening() && less(distance(position, padlock->position), padlock_reach)) {
            return padlock->position;
        }
        return std::nullopt;
    }

    void on_dropped(bool hit) override {
        hit_ = hit;
        // on_picked_up has set the angle to 0, where turn_on_the_way starts too, so the key turns
        // back to its resting angle without a jump.
        turn_ = resting_angle_;
        scene_->idle_hint_timer.start(help_timer);
        if (!hit) {
            play_sound(Sound::key_misses);
            // A key that opens nothing is lost if dropped within 40 of a padlock: at 30 it is
            // thrown away, at 50 it is not. A key that opens some padlock is spared, even on the
            // wrong one. This comes after turn_ is set above, because throw_away replaces it.
            if (!opens_a_padlock() && near_a_padlock()) throw_away();
            // Done after a miss alone. After a hit the other keys stay hidden, and so out of
            // reach, until count_open_padlock shows them.
            each<Key>([](Key& key) { key.fade_in(); });
        }
    }

    void on_landed() override {
        // With hit_ set at the drop, the key fades out here and on_update destroys it.
        fade_out();
        touch_enabled = false;
        if (const auto padlock = own_padlock()) padlock->open(*scene_);
    }
    void on_returned() override { angle = resting_angle_; }

    bool near_a_padlock() const {
        bool near = false;
        each<Padlock>([&](Padlock& padlock) { near |= less(distance(position, padlock.position), throw_away_reach); });
        return near;
    }

    // Over the top and out of the bottom of the screen, for good.
    void throw_away() {
        thrown_ = true;
        touch_enabled = false;
        turn_ = resting_angle_ + throw_turns;
        const Vec2 over = position + Vec2{80, -240};
        const Vec2 below = position + Vec2{140, 600};
        start_path(Path::smooth({{position, 10}, {over, 10}, {below, 20}}), throw_speed);
    }

    void settle() {
        scattering_ = false;
        // Exact values replace whatever the last step of the flight left. The flag is cleared
        // before the callback, so the key is already at rest when it is counted.
        scale = uniform(1);
        angle = resting_angle_;
        depth = key_depth;
        when_settled();
    }

    // Angle and size follow the share of the path covered. Halfway through the scattering, a key
    // resting at 140.89 has turn_ 860.89, so it stands at about 430.4 with scale 0.725.
    void turn_on_the_way() {
        if (!path_run) return;
        const double share = path_run->share;
        angle = lerp(0, turn_, share);
        if (scattering_) scale = uniform(lerp(key_scale_on_ring, 1, share));
    }

    int picture_;
    double resting_angle_;
    Ref<NumberScene> scene_;
    double turn_ = 0;  // by the end of the flight it is on
    bool scattering_ = false;
    bool thrown_ = false;
    bool hit_ = false;
    bool fading_out_ = false;
};

// It tumbles down from the witch's broom and bursts into the keys.
class Keyring : public Actor {
    OBJECT_TYPE(Keyring, Actor, "g7_keyring");

    explicit Keyring(Callback when_burst) : when_burst_(std::move(when_burst)) {}

    void on_create() override {
        set_sprite(slot("spr_g7_keyring"));
        scale = uniform(keyring_scale_from);
        start_path(Path::smooth({{position, 4}, {{178, 200}, 6}, {{128, 460}, 10}}), keyring_speed);
    }
    void on_update() override {
        if (!path_run) return;
        scale = uniform(lerp(keyring_scale_from, 1, path_run->share));
        angle = lerp(0, keyring_turn, path_run->share);
    }
    void on_path_end() override {
        // Called before destroy, because scatter_keys looks the keyring up to learn where it
        // burst.
        when_burst_();
        destroy();
    }

private:
    Callback when_burst_;
};

// She flies over, drops the keyring, and her spell sets the door going.
class Witch : public Actor {
    OBJECT_TYPE(Witch, Actor, "g7_witch");

    Witch(Callback when_dropping, Callback when_waking_door)
        : when_dropping_(std::move(when_dropping)), when_waking_door_(std::move(when_waking_door)) {}

    void on_create() override {
        set_sprite(slot("spr_g7_witch"));
        play("action_1");
        // Both timers count from her coming and belong to her, so action_1 has to outlast the 90
        // frames of the later one: its end destroys her.
        drop_timer_.start(keyring_drops);
        spell_timer_.start(door_wakes);
    }
    void on_animation_end() override { destroy(); }

private:
    Callback when_dropping_;
    Callback when_waking_door_;
    Timer drop_timer_{this, [this] { when_dropping_(); }};
    Timer spell_timer_{this, [this] { when_waking_door_(); }};
};

class PadlockRescue : public RescueScene {
    OBJECT_TYPE(PadlockRescue, RescueScene, "g7_control");

    PadlockRescue() : RescueScene({.number = 7, .end_delay = seconds(1)}) {}

    void on_begin_update() override {
        // Runs at every update from then on, not once, so the view is set again even after the
        // zoom is complete.
        if (keys_landed_ == std::ssize(key_spots)) zoom_in();
    }

    void on_idle() override {
        Ref<Key> pick;
        each<Key>([&](Key& key) {
            // Leaves out keys that fit nothing, keys in motion and keys whose padlock is gone. The
            // last match wins.
            if (key.opens_a_padlock() && key.is_resting() && key.own_padlock()) pick = &key;
        });
        if (pick) {
            const auto hand = show_drag_hand({pick->position, pick->own_padlock()->position});
            // The hand shrinks with the view, so that it looks the same size on the screen.
            hand->scale = uniform(zoom_scale());
        }
        idle_hint_timer.start(hint_repeat);
    }

private:
    void start() override {
        play_voices({"g7_doorlock_1", "g7_doorlock_2", "g7_doorlock_3"}, then(&PadlockRescue::await_child));
        for (const Layer& layer : layers) create<Backdrop>(screen_centre, layer.depth, slot(layer.picture));
        door_ = create<LockedDoor>(door_place, door_depth);
        lock_door();
        witch_timer_.start(1);
    }

    // Four padlocks of four colours, and the bars that they hold.
    void lock_door() {
        // A shuffled set of indices rather than random draws, so no colour comes twice and no two
        // padlocks want the same key.
        std::array<int, lock_colours.size()> colours{0, 1, 2, 3};
        random().shuffle(colours);
        for (int i = 0; i < std::ssize(padlock_places); ++i) {
            const Placing& place = padlock_places[i];
            create<Padlock>(place.at, place.depth, colours[i], then(&PadlockRescue::count_open_padlock));
        }
        for (const Placing& place : bar_places) create<LockBar>(place.at, place.depth);
    }

    void bring_witch() {
        play_sound(Sound::witch_arrives);
        play_sound(Sound::locked_door_ambience, {.loop = true});
        // Kept before any key exists, since zoom_in measures its way from this corner.
        view_before_zoom_ = game().view.top_left();
        create<Witch>(screen_centre, witch_depth, then(&PadlockRescue::drop_keyring), then([this] { door_->wake(); }));
    }

    void drop_keyring() { create<Keyring>(keyring_drop_place, key_depth, then(&PadlockRescue::scatter_keys)); }

    void scatter_keys() {
        const Vec2 burst = find<Keyring>()->position;
        // Shuffled pictures without repeats. There must be as many as key_spots: too few would run
        // past the array, and a picture left over could be the one that a padlock needs.
        std::array<int, key_pictures> pictures{};
        std::iota(pictures.begin(), pictures.end(), 0);
        random().shuffle(pictures);
        for (int i = 0; i < std::ssize(key_spots); ++i) {
            const auto key = create<Key>(key_spots[i].at, key_depth, pictures[i], key_spots[i].angle, this);
            // Set before the flight begins, as settle calls it without a test.
            key->when_settled = then([this] { ++keys_landed_; });
            key->scatter_from(burst);
        }
    }

    void await_child() { idle_hint_timer.start(help_timer); }

    double zoom_scale() const { return game().view.width() / ref_width; }

    void zoom_in() {
        // zoom_ is 0 on the first call alone, so the bag is sent for once.
        if (zoom_ == 0) bag_timer_.start(bag_after_keys);
        zoom_ = std::min(1.0, zoom_ + zoom_step);
        const double width = lerp(ref_width, zoomed_width, zoom_);
        const double height = width * fit().game_height / fit().game_width;
        // The left edge goes to a fixed 110, while the top moves 90 down from where it was:
        // halfway, it has moved 45. The height above follows the width in the proportions of the
        // game.
        const Vec2 corner{lerp(view_before_zoom_.x, zoomed_left, zoom_),
                          lerp(view_before_zoom_.y, view_before_zoom_.y + zoomed_corner_shift.y, zoom_)};
        game().view = Rect::at(corner, {width, height});
        hold_widgets_on_screen(game());
        // The keys keep their size on the screen while the view narrows; this also replaces the
        // scale of 1 from settle.
        each<Key>([&](Key& key) { key.scale = uniform(zoom_scale()); });
    }

    void count_open_padlock() {
        // Padlocks are left, so the unused keys are shown again for the next try.
        if (exists<Padlock>()) return each<Key>([](Key& key) { key.fade_in(); });
        each<Key>([](Key& key) {
            key.fade_out();
            key.touch_enabled = false;
        });
        destroy_all<LockBar>();
        door_->open();
        // Counted from the start of action_2, which open has just played.
        close_bag_after(number_in_bag);
    }

    Ref<LockedDoor> door_;
    int keys_landed_ = 0;
    double zoom_ = 0;
    Vec2 view_before_zoom_;
    Timer witch_timer_{this, &PadlockRescue::bring_witch};
    Timer bag_timer_{this, [this] { bring_bag(bag_place, {.rustle = Rustle::never}); }};
};

}  // namespace

RoomScript padlocks_room() { return controlled_by<PadlockRescue>(); }

}  // namespace tt

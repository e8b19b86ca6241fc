/*
 * Runs a matching game in which the scene deals out locks and keys, and each key then settles its
 * own drop. A key that reaches its lock opens it and disappears; the lock plays its animation and
 * tells the scene, which counts it and frees the number at the last one. Keys report through
 * when_home that they are back or gone, so that the idle hint can be timed afresh. A key is given
 * its lock when it is made, so the locks have to be created first.
 */
#include "levels/numbers/four_locks/four_locks.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/hints/hands.h"
#include "core/logging.h"
#include "core/scenery/animations.h"
#include "levels/common/drag_piece.h"
#include "levels/numbers/common/lock_colours.h"
#include "levels/numbers/common/loop_cry.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 17 is chained up with four locks. Once the squirrel has put her bag down, eight keys show, and the child
// opens each lock with the key of its colour.
namespace tt {
namespace {

constexpr double backdrop_depth = 10;
constexpr Vec2 number_place{512, 240};
constexpr Vec2 lock_spots[] = {{255, 235}, {470, 203}, {443, 313}, {331, 331}};
constexpr double lock_depth = -1;
constexpr Vec2 key_spots[] = {{118, 437}, {214, 84},  {440, 85},  {414, 456},
                              {620, 360}, {730, 270}, {650, 120}, {895, 350}};
constexpr int least_key_angle = 70;
constexpr int most_key_angle = 320;
constexpr double key_depth = -2;
constexpr DragRules key_rules{
    .speed = 20, .held_depth = -3, .margin = 0, .corner_margin = 10, .banner = DragRules::Banner::bottom};
constexpr double fade_step = 0.2;
constexpr double righting_step = 20;  // degrees a frame, while held
// Less than counts_within, so a key that drops itself at its lock is always near enough to land in
// it.
constexpr double drops_itself_within = 80;
constexpr double counts_within = 100;  // once the finger has let go
constexpr double falls_by = 20;        // degrees a frame
constexpr Vec2 fall_lift{150, -150};
constexpr double turn_in_lock = 90;

constexpr BagPlace bag_place{.at = {899, 300}, .depth = 1, .scale = 1.115};
constexpr double number_in_bag = 103;  // a frame of the number's "action"
constexpr double cry_frame = 65;       // of its "idle"
constexpr double hint_reach = 1024;

constexpr Vec2 developer_key_place{512, 256};
constexpr int developer_key_picture = 2;  // one that opens nothing

class ChainedNumber : public Actor {
    OBJECT_TYPE(ChainedNumber, Actor, "g7_game_17_number");

    void on_create() override {
        set_sprite(slot("spr_g17_number"));
        play("idle");
    }
    void on_update() override { cry_.update(*this); }
    void on_animation_end() override {
        if (animation() == "action") hold_last_frame();
    }

    void set_free() {
        play("action");
        cry_.silence(*this);
        play_sound(Sound::prisoner_freed);
    }

private:
    LoopCry cry_{"idle", cry_frame, Sound::prisoner_cries};
};

class ChainLock : public Actor {
    OBJECT_TYPE(ChainLock, Actor, "g7_game_17_lock");

    ChainLock(int colour, Callback when_opened) : colour_(colour), when_opened_(std::move(when_opened)) {}

    void on_create() override {
        set_sprite(slot("spr_g17_lock"));
        set_skin(lock_colours[colour_].skin);
        play("idle");
        start_at_random_frame(true);
    }
    void on_animation_end() override {
        // The end of an idle animation must not count as an opened lock.
        if (animation() != "action") return;
        when_opened_();
        destroy();
    }

    int key_picture() const { return lock_colours[colour_].key_picture; }

    void open(const NumberScene& scene) {
        play("action");
        animation_speed = 1;
        play_sound(Sound::unlock);
        scene.report({lock_colours[colour_].step});
    }

private:
    int colour_;
    Callback when_opened_;
};

class ChainKey : public DragPiece {
    OBJECT_TYPE(ChainKey, DragPiece, "g7_game_17_key");

    ChainKey(int picture, double resting_angle, Ref<ChainLock> target, Ref<NumberScene> scene)
        : DragPiece(key_rules),
          picture_(picture),
          resting_angle_(resting_angle),
          target_(std::move(target)),
          scene_(std::move(scene)) {
        alpha = 0;
        angle = resting_angle;
    }

    void on_create() override {
        set_sprite(slot("spr_g17_keys"));
        set_frame(picture_);
        // The frame is the key's picture, so the animation has to stand still or the key would
        // change its look.
        animation_speed = 0;
    }

    void on_update() override {
        // A full fade takes five frames at 0.2 a frame. A vanishing key is destroyed only once it
        // has faded out, and returns before the steps below touch it.
        alpha = approach(alpha, shown_ ? 1 : 0, fade_step);
        if (vanishing_ && alpha == 0) return destroy();
        // Turns the key upright by the shorter way: from 200 it goes up to 360 in eight frames,
        // from 100 down to 0 in five.
        if (stage() == Stage::held) angle = approach(angle, angle > 180 ? 360 : 0, righting_step);
        turn_on_the_way();
        Base::on_update();
    }

    // Three kinds of flight end here. A fallen key reports and is destroyed, a landing key enters
    // its lock, and the rest are left to the base class and then report. The landing key does not
    // call when_home, because the scene hears from the lock instead.
    void on_path_end() override {
        if (falling_) {
            when_home();
            return destroy();
        }
        if (stage() == Stage::landing) return enter_lock();
        Base::on_path_end();
        when_home();
    }

    void show(bool shown) { shown_ = shown; }
    // For good, at the end.
    void vanish() {
        shown_ = false;
        vanishing_ = true;
        touch_enabled = false;
    }
    const Ref<ChainLock>& target() const { return target_; }

    Callback when_home;  // or fallen

private:
    // A key that is still fading in or out cannot be taken, which also keeps the other keys out of
    // play while one is held.
    bool may_pick_up() const override { return alpha == 1 && shown_ && Base::may_pick_up(); }

    void on_picked_up() override {
        scene_->stop_hints();
        each<ChainKey>([this](ChainKey& other) {
            if (&other != this) other.show(false);
        });
    }

    bool drops_itself() const override { return target_ && within(drops_itself_within); }

    // An empty result means a miss. Only the key's own lock is tried, so a key let go over a wrong
    // lock does not land.
    std::optional<Vec2> landing_place() const override {
        if (target_ && within(counts_within)) return target_->position;
        return std::nullopt;
    }

    // Reads target_ without a test, so callers have to check it first.
    bool within(double reach) const { return less(distance(position, target_->position), reach); }

    bool near_any_lock() const {
        bool near = false;
        each<ChainLock>([&](ChainLock& lock) { near |= less(distance(position, lock.position), counts_within); });
        return near;
    }

    // Brings the other keys back and chooses the flight. On a hit the key turns 90 degrees, with
    // the sign set by the side its lock lies on; on a miss it turns back to its resting angle. A
    // key that has a lock, or one let go away from all locks, just flies home, while a key that
    // opens nothing falls if it is within 100 units of some lock.
    void on_dropped(bool hit) override {
        each<ChainKey>([](ChainKey& key) { key.show(true); });
        if (hit) {
            turn_ = target_->position.x > position.x ? turn_in_lock : -turn_in_lock;
            return play_drop_success();
        }
        turn_ = resting_angle_;
        if (target_ || !near_any_lock()) return play_drop_failure();
        play_sound(Sound::key_misses);
        fall();
    }

    // Down past the bottom of the screen, for good.
    void fall() {
        falling_ = true;
        touch_enabled = false;
        const Vec2 lifted = position + fall_lift;
        // Keeps the x of the lifted point, so the key hops up and to the right before it drops:
        // from (400, 300) it goes over (550, 150) and then down to the same x of 550.
        const Vec2 gone{lifted.x, game().view.top + 1024 + 1.5 * size().y};
        start_path(Path::smooth({position, lifted, gone}), rules.speed);
    }

    void enter_lock() {
        target_->open(*scene_);
        destroy();
    }

    void on_returned() override { angle = resting_angle_; }

    void turn_on_the_way() {
        if (!path_run) return;
        if (falling_) {
            angle -= falls_by;
        } else {
            // The flight starts from upright and the angle follows the share of the path flown: a
            // key due to rest at 200 is at 100 halfway.
            angle = lerp(0, turn_, path_run->share);
        }
    }

    int picture_;
    double resting_angle_;
    Ref<ChainLock> target_;  // none for a key that opens nothing
    Ref<NumberScene> scene_;
    double turn_ = 0;  // by the end of the flight it is on
    bool shown_ = false;
    bool vanishing_ = false;
    bool falling_ = false;
};

class FourLocksRescue : public RescueScene {
    OBJECT_TYPE(FourLocksRescue, RescueScene, "g7_game_17_control");

    FourLocksRescue() : RescueScene({.number = 17, .pings_completion = false, .end_delay = seconds(0.5)}) {}

    // Picks the resting key with the shortest way to its lock. Keys 1024 units or more away are
    // passed over, and so are keys that open nothing. The timer is started again even if no key
    // was found, so the hint repeats.
    void on_idle() override {
        Ref<ChainKey> nearest;
        double nearest_reach = hint_reach;
        each<ChainKey>([&](ChainKey& key) {
            if (!key.target() || key.stage() != DragPiece::Stage::resting) return;
            const double reach = distance(key.position, key.target()->position);
            if (less(reach, nearest_reach)) {
                nearest = &key;
                nearest_reach = reach;
            }
        });
        if (nearest) show_drag_hand({nearest->position, nearest->target()->position});
        idle_hint_timer.start(help_timer);
    }

    void on_key(std::string_view key) override {
        if (!game().developer_aids()) return;
        if (key == "space") add_key(developer_key_place, -1, developer_key_picture, 0);
        if (key == "enter") log_key_places();
    }

private:
    // Called when the voices end, when a key is home or gone and when a lock has opened. The child
    // may be holding another key at that moment, and then the timer is left alone until a later
    // call.
    void when_waiting() {
        const bool holding = std::ranges::any_of(
            all<ChainKey>(), [](const auto& key) { return key->stage() == DragPiece::Stage::held; });
        if (!holding) idle_hint_timer.start(help_timer);
    }

    void start() override {
        play_voices({"g17_chest_1", "g17_doorlock_2", "g17_doorlock_3"}, then(&FourLocksRescue::when_waiting));
        create<Backdrop>(screen_centre, backdrop_depth, slot("spr_g17_background"));
        number_ = create<ChainedNumber>(number_place);
        const auto locks = chain_up();
        scatter_keys(locks);
        bring_bag(bag_place, {.rustle = Rustle::never, .when_put_down = then(&FourLocksRescue::show_keys)});
    }

    // The colours are shuffled over the four spots.
    std::array<Ref<ChainLock>, key_pictures> chain_up() {
        std::array<int, lock_colours.size()> colours{0, 1, 2, 3};
        random().shuffle(colours);
        // Indexed by key picture, not by colour or spot. Entries left empty are the pictures that
        // no lock takes, and scatter_keys() turns them into keys that open nothing.
        std::array<Ref<ChainLock>, key_pictures> opened_by{};
        for (int spot = 0; spot < std::ssize(lock_spots); ++spot) {
            const int colour = colours[spot];
            opened_by[lock_colours[colour].key_picture] =
                create<ChainLock>(lock_spots[spot], lock_depth, colour, then(&FourLocksRescue::count_open_lock));
        }
        return opened_by;
    }

    void scatter_keys(const std::array<Ref<ChainLock>, key_pictures>& opened_by) {
        std::array<int, key_pictures> pictures{};
        std::iota(pictures.begin(), pictures.end(), 0);
        random().shuffle(pictures);
        for (int spot = 0; spot < std::ssize(key_spots); ++spot) {
            const int picture = pictures[spot];
            const double resting = random().between(least_key_angle, most_key_angle);
            add_key(key_spots[spot], key_depth, picture, resting, opened_by[picture]);
        }
    }

    void add_key(Vec2 at, double depth, int picture, double resting_angle, Ref<ChainLock> target = {}) {
        const auto key = create<ChainKey>(at, depth, picture, resting_angle, std::move(target), this);
        key->when_home = then(&FourLocksRescue::when_waiting);
    }

    void show_keys() {
        each<ChainKey>([](ChainKey& key) { key.show(true); });
    }

    void count_open_lock() {
        // Counts first, so the first three locks restart the hint timer and the fourth goes on to
        // free the number.
        if (++locks_open_ < std::ssize(lock_spots)) return when_waiting();
        number_->set_free();
        each<ChainKey>([](ChainKey& key) { key.vanish(); });
        close_bag_after(number_in_bag);
    }

    void log_key_places() const {
        each<ChainKey>([this](ChainKey& key) {
            logging(game(), LogLevel::info,
                    "[" + std::to_string(key.position.x) + ", " + std::to_string(key.position.y) + "]");
        });
    }

    Ref<ChainedNumber> number_;
    int locks_open_ = 0;
};

}  // namespace

RoomScript four_locks_room() { return controlled_by<FourLocksRescue>(); }

}  // namespace tt

/*
 * Plays a fishing round as a chain of taps, animation ends and path ends. A tap on PondWater
 * reaches FishingRescue::cast, which starts the Rod unless a catch is still pending; during
 * action_3 the rod takes the first swimmer its box meets. When that animation ends the Swimmer
 * becomes ready, and a tap on it calls taken(), which tells the scene and starts a path. The
 * path's end lands a fish in the Bucket and allows casting again, or closes the bag on the number.
 * Swimmers reach rod, bucket and bag through the scene, so these must exist before the water
 * opens.
 */
#include "levels/numbers/fishing/fishing.h"

#include <algorithm>

#include "core/scenery/animations.h"
#include "core/touch/touch.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 5 or 15 swims in a pond among three fish. Each tap on the water casts the rod; what swims into the hook is
// caught. A fish is tapped into the bucket, and the number into the bag.
namespace tt {
namespace {

constexpr double pond_depth = 10;
constexpr double water_depth = -1;  // over the swimmers, under a catch
constexpr double rod_depth = -2;
constexpr double hooked_depth = -3;
constexpr double bucket_depth = -4;
constexpr BagPlace bag_place{.at = {955, 239}, .depth = -7, .scale = 0.8};
constexpr Vec2 rod_place{568, 302};
constexpr double rod_scale = 0.8;
constexpr double fish_scale = 0.8;

constexpr double first_row = 340;
// swimming_depth turns a row into a depth from 1 to 0: y = 340 gives 1, y = 400 gives 1 - 60 / 120
// = 0.5, and from y = 460 on the clamp holds it at 0. Swimmers thus stay between the pond picture
// at 10 and the water overlay at -1.
constexpr double row_span = 120;  // from the back row to the front, where swimmers lie nearest
constexpr int fish_count = 3;

constexpr double hint_repeat = seconds(8);
constexpr double hint_after_cast = seconds(8);
constexpr double hint_after_fish = seconds(9);
constexpr Vec2 cast_hint{400, 190};
constexpr const char* reel_buzz = "10,20";
constexpr const char* catch_buzz = "0,20,10,20,10,40";

constexpr double flight_speed = 30;
// Waypoints for a tapped fish; the last lies 54 above the bucket's resting place at y = 254.
const std::vector<Vec2> to_bucket{{400, 120}, {770, 120}, {796, 200}};
constexpr double above_bag = 50;
constexpr double flight_arc = 60;
constexpr double landed_scale = 0.5;
// A bare count in the timer's own unit, not passed through seconds() as the hint times are.
constexpr double praise_delay = 2;

// What tells the two rooms apart.
struct Pond {
    int number;
    const char* voice_prefix;
    // Each fish gets one entry and the number the one left over, so the length must stay
    // fish_count + 1.
    double rows[4];
    const char* figure;
    double left_turn;
    double right_turn;
};

constexpr Pond pond_of_5{5, "g5_fishing_", {360, 400, 440, 480}, "spr_g5_number", 10, 1010};
constexpr Pond pond_of_15{15, "g15_fishing_", {340, 365, 390, 415}, "spr_g5_number_15", 80, ref_width - 85};

std::string voice(const Pond& pond, int line) { return pond.voice_prefix + std::to_string(line); }

// Deeper rows lie in front.
double swimming_depth(double y) { return 1 - std::clamp((y - first_row) / row_span, 0.0, 1.0); }

class FishingRescue;

// A fish or the number in the pond. It swims to and fro until the hook takes it, and is tapped once it hangs ready.
class Swimmer : public Touchable {
    OBJECT_TYPE(Swimmer, Touchable);

    Swimmer(Ref<FishingRescue> scene, double speed, int direction, double left_turn, double right_turn)
        : scene_(std::move(scene)),
          speed_(speed),
          direction_(direction),
          left_turn_(left_turn),
          right_turn_(right_turn) {}

    void on_update() override {
        if (swimming) swim();
        if (hooked && !ready) hang_on_hook();
    }

    // A tap on it before it hangs ready is taken, so that it casts nothing.
    void on_press() override {
        if (!ready) return;
        touch_enabled = false;
        ready = false;
        vibrate_in_pattern(catch_buzz);
        taken();
    }

    // Called by the rod on contact. Clearing swimming also takes the swimmer out of the rod's
    // overlap test. Overrides call this first and then change only their looks. The depth of -3
    // lifts the catch over both the water overlay and the rod.
    virtual void hook() {
        hooked = true;
        swimming = false;
        depth = hooked_depth;
    }
    void make_ready() { ready = true; }

    bool swimming = false;
    bool hooked = false;
    bool ready = false;

protected:
    // Runs from on_press after touch and ready are already off, so a second tap cannot start it
    // again.
    virtual void taken() = 0;
    virtual void face(int direction) = 0;
    FishingRescue& scene() const { return *scene_; }

private:
    void swim() {
        position.x += speed_ * direction_;
        // The heading is tested as well as the place, so that a swimmer starting beyond a turn is
        // not flipped on every frame of its way in. A fish put at x = -600 and heading left turns
        // once, then swims right until it passes 1010.
        if (position.x < left_turn_ && direction_ < 0) turn(1);
        if (position.x > right_turn_ && direction_ > 0) turn(-1);
    }
    void turn(int direction) {
        direction_ = direction;
        face(direction);
    }
    // Defined further down, because it needs the full FishingRescue, which is only declared at
    // this point.
    void hang_on_hook();

    Ref<FishingRescue> scene_;
    double speed_;
    int direction_;
    double left_turn_;
    double right_turn_;

protected:
    int direction() const { return direction_; }
};

class Fish : public Swimmer {
    OBJECT_TYPE(Fish, Swimmer, "g5_fish");

    using Swimmer::Swimmer;

    void on_create() override {
        set_sprite(slot("spr_g5_fish" + std::to_string(random().between(1, 3))));
        start_at_random_frame();
        swimming = true;
        face(direction());
    }

    void hook() override {
        Swimmer::hook();
        // Freezes the picture a quarter of the way through its frames. The uniform scale below
        // also undoes the mirroring that face() gave a fish heading right.
        animation_speed = 0;
        set_frame(frame_count() / 4.0);
        angle = -90;
        scale = uniform(fish_scale);
    }

    void on_path_end() override;

private:
    void taken() override;
    // Drawn facing left.
    void face(int direction) override { scale = {direction > 0 ? -fish_scale : fish_scale, fish_scale}; }
};

class PondNumber : public Swimmer {
    OBJECT_TYPE(PondNumber, Swimmer, "g5_number");

    PondNumber(Ref<FishingRescue> scene, const Pond& pond, double speed, int direction)
        : Swimmer(std::move(scene), speed, direction, pond.left_turn, pond.right_turn), figure_(pond.figure) {}

    void on_create() override {
        set_sprite(slot(figure_));
        // The entrance plays with swimming still false, so the rod cannot take the number until
        // on_animation_end sets it off.
        play("action_0");
        play_sound(Sound::swimmer_appears);
        play_sound(Sound::pond, {.loop = true});
    }

    void on_animation_end() override;

    void hook() override {
        Swimmer::hook();
        play("action_4");
    }

    void on_update() override {
        Swimmer::on_update();
        // Shrinks with the share of the path covered: 1 at the start, 0.75 half way, 0.5 at the
        // end. Without a path it holds 0.5 and does not jump back to full size.
        if (flight_) scale = uniform(lerp(1, landed_scale, path_run ? path_run->share : 1));
    }

    void on_path_end() override;

private:
    void taken() override;
    // A digit is never mirrored: it has a stroke of its own for each way.
    void face(int direction) override { play(gait_ + (direction > 0 ? "_1" : "")); }

    const char* figure_;
    // Empty until the entrance ends. face() builds the animation name from it, so it must be
    // chosen before the number may swim and turn.
    std::string gait_;
    bool flight_ = false;
};

// Hangs over the pond. Its touch box is the hook, which in the water sweeps through every row.
bool is_fish(const Swimmer& swimmer) { return dynamic_cast<const Fish*>(&swimmer) != nullptr; }

class Rod : public Actor {
    OBJECT_TYPE(Rod, Actor, "g5_pole");

    void on_create() override {
        set_sprite(slot("spr_g5_pole"));
        scale = uniform(rod_scale);
        play("action_1");
    }

    void on_update() override {
        // The hook catches only during action_3, and hooked_ ends the test once something hangs
        // there, so a cast yields at most one swimmer. If two overlap in the same frame, the first
        // in the list wins.
        if (animation() != "action_3" || hooked_) return;
        for (const auto& swimmer : all<Swimmer>()) {
            if (swimmer->swimming && overlaps(*swimmer)) return take(*swimmer);
        }
    }

    void on_animation_end() override;

    // The caller must check busy first, as FishingRescue::cast does. From here the animation ends
    // lead on: action_2, action_3, then back to action_1. The buzz started here is stopped when
    // action_2 ends.
    void cast() {
        busy = true;
        hooked_ = false;
        play("action_2");
        play_sound(Sound::rod_casts);
        vibrate_in_pattern(reel_buzz, 0);
    }
    void pull_in() { play("action_4"); }
    // Without a box the rod's own position stands in, so a catch still has a place to hang.
    Vec2 hook_at() const { return box() ? box()->centre() : position; }

    bool busy = false;
    // Set on contact and never cleared, so no cast follows once the number is on the hook.
    bool number_caught = false;
    Callback when_number_ready;

private:
    void take(Swimmer& swimmer);

    bool hooked_ = false;
    // Held from contact until action_3 ends. It stays empty when a cast meets nothing, and the rod
    // then goes back to rest without a sound.
    Ref<Swimmer> catch_;
};

// It drops in with the first fish caught, and squashes as each one lands in it.
class Bucket : public Actor {
    OBJECT_TYPE(Bucket, Actor, "g5_bucket");

    void on_create() override {
        set_sprite(slot("spr_g5_bucket"));
        scale = uniform(base_scale);
        // Only y changes: the bucket waits 200 above the view, straight over its place at x = 787.
        position.y = fit().view_y - above_view;
    }

    void on_update() override {
        if (wobble_) wobble();
        if (squash_) squash();
    }

    void on_path_end() override {
        progress_ = 0;
        wobble_ = true;
    }

    void drop_in() {
        if (dropped_) return;
        dropped_ = true;
        // The percentage falls from 10 to 4 along the way, so the bucket brakes as it arrives;
        // on_path_end then sets off the wobble.
        start_path(Path::straight({{position, drop_start_percent}, {place, drop_end_percent}}), drop_speed);
    }
    // Both animations count with progress_, so the wobble is switched off and the count restarted
    // here. Left on, it would advance the same count in the same frame as the squash.
    void take_fish() {
        progress_ = 0;
        wobble_ = false;
        squash_ = true;
    }

private:
    static constexpr double base_scale = 0.8;
    static constexpr double above_view = 200;
    static constexpr Vec2 place{787, 254};
    static constexpr double drop_speed = 320;
    static constexpr double drop_start_percent = 10;
    static constexpr double drop_end_percent = 4;
    static constexpr double wobble_step = 0.08;
    static constexpr double squash_step = 0.12;
    static constexpr double least_stretch = 0.64;

    // Taller and narrower in turn, settling as it goes.
    void wobble() {
        progress_ = std::min(progress_ + wobble_step, 1.0);
        const double stretch = least_stretch + (1 - least_stretch) * progress_;
        // Makes two full swings. Near progress 0.125, w is 1 and stretch 0.685, giving a scale of
        // about 1.17 by 0.55; near 0.375, w is 0 and stretch 0.775, giving about 0.62 by 1.03. As
        // stretch nears 1 both extremes meet at 0.8, so settle() causes no jump.
        const double w = (std::sin(4 * pi * progress_) + 1) / 2;
        scale = {base_scale * lerp(stretch, 1 / stretch, w), base_scale * lerp(1 / stretch, stretch, w)};
        if (at_least(progress_, 1)) settle();
    }
    // Flattest half way.
    void squash() {
        // Eight steps reach 0.96 and the ninth is cut to 1, where c = 1 gives the base scale
        // again. At 0.5, c = 0 gives 0.96 by 0.64.
        progress_ = std::min(progress_ + squash_step, 1.0);
        const double c = std::abs(2 * progress_ - 1);
        scale = {lerp(0.96, base_scale, c), lerp(0.64, base_scale, c)};
        if (at_least(progress_, 1)) settle();
    }
    void settle() {
        wobble_ = squash_ = false;
        scale = uniform(base_scale);
    }

    bool dropped_ = false;
    bool wobble_ = false;
    bool squash_ = false;
    double progress_ = 0;
};

// The pond itself takes the taps that cast.
class PondWater : public Touchable {
    OBJECT_TYPE(PondWater, Touchable, "g5_background");

    // Deaf until open_pond, so early taps on the water cast nothing.
    explicit PondWater(Callback on_tap) : on_tap_(std::move(on_tap)) { touch_enabled = false; }
    void on_create() override { set_sprite(slot("spr_g5_background")); }
    void on_press() override { on_tap_(); }
    // It fills the view: breathing, it would bare the screen's edges.
    bool awaits_touch() const override { return false; }

private:
    Callback on_tap_;
};

const TypeName<Backdrop> water_overlay{"g5_water"};

class FishingRescue : public RescueScene {
    OBJECT_TYPE(FishingRescue, RescueScene, "g5_control");

    explicit FishingRescue(const Pond& pond) : RescueScene({.number = pond.number}), pond_(pond) {}

    void on_idle() override {
        Ref<Swimmer> ready;
        for (const auto& swimmer : all<Swimmer>()) {
            // A ready fish is preferred to a ready number. With nothing ready, the hand points at
            // the water instead.
            if (swimmer->ready && (!ready || is_fish(*swimmer))) ready = swimmer;
        }
        show_tap_hand(ready ? ready->position : cast_hint);
        idle_hint_timer.start(hint_repeat);
    }

    void on_room_end() override {
        // The rod stops its buzz only when an animation ends, which may not come if the room is
        // left in mid-cast.
        stop_vibration();
        Base::on_room_end();
    }

    // Called when the number starts to swim and again with the third voice line. Whichever comes
    // first opens the water; the other changes nothing.
    void open_pond() { pond_water_->touch_enabled = true; }
    Rod& rod() const { return *rod_; }
    Bucket& bucket() const { return *bucket_; }
    Vec2 bag_position() const { return bag()->position; }

    void number_caught() { report({"catch_number"}); }
    void number_ready() {
        // Silences whatever is still being spoken. This has to come before play_voice, or the new
        // line would be destroyed as well.
        destroy_all<Voice>();
        end_sound_session();
        begin_sound_session();
        play_sound(Sound::swimmer_caught);
        play_voice(voice(pond_, 5));
    }
    void fish_taken() {
        stop_hints();
        idle_hint_timer.start(hint_after_fish);
        // A tapped fish is no longer ready, so this flag alone makes catch_waits() refuse casts
        // until it lands.
        fish_in_flight_ = true;
    }
    void fish_landed() { fish_in_flight_ = false; }
    void number_taken() {
        report({"put_number"});
        stop_hints();
        praise_timer_.start(praise_delay);
    }
    void number_in_bag() { close_bag_after(0); }

private:
    void start() override {
        play_voice(voice(pond_, 1), then(&FishingRescue::second_line));
        pond_water_ = create<PondWater>(screen_centre, pond_depth, then(&FishingRescue::cast));
        rod_ = create<Rod>(rod_place, rod_depth);
        create(water_overlay, screen_centre, water_depth, slot("spr_g5_water"));
        release_swimmers();
        bucket_ = create<Bucket>({787, 254}, bucket_depth);
        bring_bag(bag_place, {.rustle = Rustle::never});
    }

    void release_swimmers() {
        std::vector<double> rows(std::begin(pond_.rows), std::end(pond_.rows));
        // Shuffling and then dealing by index gives each swimmer a row of its own: entries 0 to 2
        // go to the fish, entry 3 to the number.
        random().shuffle(rows);
        for (int i = 0; i < fish_count; ++i) {
            const Vec2 at{static_cast<double>(random().between(-600, 1600)), rows[i]};
            create<Fish>(at, swimming_depth(at.y), this, random().real(1.6, 6), random().coin() ? 1 : -1, 10.0, 1010.0);
        }
        // Fish may start far outside the view, but the number starts no farther left than 80, the
        // larger of the two ponds' left turns.
        const Vec2 at{static_cast<double>(random().between(80, 600)), rows[fish_count]};
        create<PondNumber>(at, swimming_depth(at.y), this, pond_, random().real(4, 6), random().coin() ? 1 : -1);
    }

    void second_line() { play_voice(voice(pond_, random().coin() ? 2 : 4), then(&FishingRescue::third_line)); }
    void third_line() {
        idle_hint_timer.start(help_timer);
        play_voice(voice(pond_, 3));
        open_pond();
    }

    bool catch_waits() const {
        return fish_in_flight_ || std::ranges::any_of(all<Swimmer>(), [](const auto& s) { return s->ready; });
    }

    void cast() {
        // Taps refused here are dropped, not queued. busy covers the cast itself, catch_waits()
        // the time from a catch hanging ready to a fish landing, and number_caught ends the
        // fishing for good.
        if (rod_->number_caught || rod_->busy || catch_waits()) return;
        stop_hints();
        idle_hint_timer.start(hint_after_cast);
        rod_->cast();
        report({"hook_tap"});
    }

    Pond pond_;
    Ref<PondWater> pond_water_;
    Ref<Rod> rod_;
    Ref<Bucket> bucket_;
    bool fish_in_flight_ = false;
    Timer praise_timer_{this, [this] { praise(); }};
};

void Swimmer::hang_on_hook() { position = scene_->rod().hook_at(); }

void Fish::taken() {
    scene().fish_taken();
    play_sound(Sound::fish_put_away);
    follow_smooth_path(flight_speed, to_bucket);
    scene().rod().pull_in();
}

void Fish::on_path_end() {
    scene().bucket().take_fish();
    // Without this call no further cast would be accepted, so a fish must not be destroyed in
    // flight before making it.
    scene().fish_landed();
    destroy();
}

void PondNumber::on_animation_end() {
    if (animation() == "action_0") {
        // The gait is drawn once and kept for the whole swim; face() only switches between its two
        // directions.
        gait_ = "action_" + std::to_string(random().between(1, 3));
        face(direction());
        play_sound(Sound::swim, {.loop = true});
        swimming = true;
        scene().open_pond();
    } else if (animation().starts_with("action_") && animation() != "action_4") {
        // A finished stroke starts again in the current direction. The hooked pose, action_4, is
        // left out, or the catch would begin to swim on the spot.
        face(direction());
    }
}

void PondNumber::taken() {
    scene().number_taken();
    play_sound(Sound::swimmer_put_in_bag);
    const Vec2 bag = scene().bag_position() - Vec2{0, above_bag};
    flight_ = true;
    // The middle point lies half way across and 60 above the higher end. From (600, 150) to a bag
    // at (955, 239), the target is (955, 189) and the middle point (777.5, 90).
    follow_smooth_path(flight_speed, {{(position.x + bag.x) / 2, std::min(position.y, bag.y) - flight_arc}, bag});
    scene().rod().pull_in();
}

void PondNumber::on_path_end() {
    scene().number_in_bag();
    destroy();
}

void Rod::take(Swimmer& swimmer) {
    hooked_ = true;
    catch_ = &swimmer;
    swimmer.hook();
    if (is_fish(swimmer)) {
        find<FishingRescue>()->bucket().drop_in();
    } else {
        number_caught = true;
        find<FishingRescue>()->number_caught();
    }
}

void Rod::on_animation_end() {
    if (animation() == "action_2") {
        stop_vibration();
        play("action_3");
        vibrate_in_pattern(reel_buzz, 0);
        play_sound(Sound::rod_reels_in);
    } else if (animation() == "action_3") {
        stop_vibration();
        if (catch_) {
            catch_->make_ready();
            if (is_fish(*catch_)) {
                play_sound(Sound::fish_caught);
            } else {
                find<FishingRescue>()->number_ready();
            }
        }
        // Let go here, so that a later empty cast does not announce the same catch again.
        catch_ = {};
        // The catch is ready by now, so catch_waits() takes over from busy and leaves no gap in
        // which a tap could cast.
        busy = false;
        play("action_1");
    } else if (animation() == "action_4") {
        play("action_1");
    }
}

}  // namespace

RoomScript fishing_of_5_room() { return controlled_by<FishingRescue>({}, pond_of_5); }
RoomScript fishing_of_15_room() { return controlled_by<FishingRescue>({}, pond_of_15); }

}  // namespace tt

/*
 * Touches move a carriage or drop its claw, and frame timers step each drop through to its result.
 * The pad and the crane feed the same press and release: a held finger sets a goal that the
 * crane's update moves toward, a short tap starts a drop. At the bottom the claw is tested against
 * the number's box; a miss returns the crane to rest, a catch runs on through carrying, opening
 * and falling. The scene advances the lesson through one callback shared by voices, crane and
 * number, then sets up a new crane, number and bag for free play.
 */
#include "levels/numbers/claw_crane/claw_crane.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/logging.h"
#include "core/overlays/fades.h"
#include "core/scenery/animations.h"
#include "core/touch/touch.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 15 bounces about in the ball pool of a claw machine. The child drags the crane over it and taps to drop the
// claw; a claw that closes on the number carries it to the chute, and it falls into the bag. The first visit teaches
// left, right and the drop.
namespace tt {
namespace {

std::string asset(std::string_view file) { return "sd/g15_assets/" + std::string(file); }

constexpr double border = 232;  // from each edge of the view, for the crane and the number alike
constexpr double crane_speed = 8;
constexpr double number_speed = 0.6 * crane_speed;
constexpr double catch_radius = 50;
constexpr double crane_scale = 0.6;
constexpr Vec2 crane_place{512, 96};
constexpr Vec2 number_place{322, 350};
constexpr double chute_x = 792;
constexpr BagPlace bag_place{.at = {813, 476}, .depth = -21};

constexpr double lamp_depth = -30;
constexpr double front_depth = -22;
constexpr double carried_number_depth = -20;
// A carried number moves from -17 to -20 and its crane from -18 to -21, which takes both across
// the balls at -19 yet leaves them short of the front at -22. Keep that order when changing a
// depth.
constexpr double carrying_crane_depth = -21;
constexpr double ball_depth = -19;
constexpr double crane_depth = -18;
constexpr double number_depth = -17;
constexpr double pad_depth = 0;
constexpr double back_depth = 10;

constexpr long tap_frames = 3;    // a press of 100 ms or less
constexpr double drag_slop = 12;  // a finger that slides further drags, however quick
constexpr double claw_down = 40;  // frames of a drop until the claw closes
constexpr double balls_let_go = 95;
constexpr double mechanism_stops = 80;
constexpr double claw_reach = crane_place.y + 210;  // the grab point, once down
constexpr double swing_step = 2 / crane_speed;      // swing frames for each unit moved
constexpr double settled_swing = 2;

constexpr double tutorial_left = 312;
constexpr double tutorial_right = 512;
constexpr double pool_centre = 512;
// Comes to 43 frames, in which the number swims 43 * 4.8 = 206.4 units.
constexpr double hint_look_ahead = tap_frames + claw_down;  // where the number is when a claw dropped now is down
constexpr double hint_nudge = 100;
constexpr double end_pause = seconds(0.5);
constexpr double fade_step = 0.2;

constexpr std::array<Colour, 4> ball_colours{Colour{255, 64, 60}, Colour{38, 167, 14}, Colour{64, 169, 233},
                                             Colour{248, 201, 47}};
constexpr std::array number_bounces{Streamed::number_bounces_1, Streamed::number_bounces_2, Streamed::number_bounces_3};

// What the crane accepts: pending ignores drags and taps, left and right let the carriage move one
// way, grab accepts a drop but no movement, and none allows both.
enum class Lesson { none, pending, left, right, grab };

class ClawCraneRescue;

// Clamping the centre into the box gives the box's nearest point, or the centre itself when it
// lies inside. With a right edge at 100 and a centre level with the box at 130, the distance is
// 30, and a radius of 50 touches.
bool touches_circle(const Rect& box, Vec2 centre, double radius) {
    const Vec2 nearest{std::clamp(centre.x, box.left, box.right), std::clamp(centre.y, box.top, box.bottom)};
    return distance(nearest, centre) <= radius;
}

// Bounces from side to side in the pool until the claw takes it; in the lesson it waits in the middle.
class CraneNumber : public Actor {
    OBJECT_TYPE(CraneNumber, Actor, "g5_game_15_number");

    explicit CraneNumber(Ref<ClawCraneRescue> scene) : scene_(std::move(scene)) {}

    void on_create() override {
        set_sprite(load_sprite("spr_g15_number", asset("number.json")));
        play("action_0");
    }
    void on_room_end() override { stop_swimming_sound(); }

    void on_update() override {
        if (grab_point_) position = *grab_point_;
    }

    void on_animation_end() override {
        // action_0 plays first and action_5 after a bounce, and either leads to a new swim. The
        // strokes have no follow-up here, so a number halted in the middle stays there.
        if (animation() == "action_0" || animation() == "action_5") swim();
        if (animation() == "action_6") destroy();
    }

    void on_path_end() override;

    void make_for_centre() {
        heads_for_centre_ = true;
        if (!caught_) swim();
    }
    void catch_at(Vec2 grab_point) {
        caught_ = true;
        grab_point_ = grab_point;
        stop_path();
        play("action_4");
        stop_swimming_sound();
    }
    void follow(Vec2 grab_point) { grab_point_ = grab_point; }
    void fall_into_bag_after(double frames) { bag_timer_.start(frames); }
    bool caught() const { return caught_; }

private:
    // The half of the pool decides the side to make for, so after reaching one side the number
    // heads for the other. From 322 it goes right; in a view from 0 to 1024 the turning points are
    // 232 and 792.
    void swim() {
        const double left = fit().view_x + border;
        const double right = fit().view_x2 - border;
        double target = position.x >= pool_centre ? left : right;
        // A number already at 512 would get a path without length, so it swims to a side first and
        // comes back to the middle after the bounce.
        if (heads_for_centre_ && position.x != pool_centre) target = pool_centre;
        // A digit is never mirrored: it has a stroke of its own for each way.
        play(target < position.x ? "action_2" : "action_2_1");
        start_path(Path::straight({position, {target, position.y}}), number_speed);
        if (!effect_is_playing(Sound::swim)) play_sound(Sound::swim, {.loop = true});
    }
    void stop_swimming_sound() const { stop_sound(Sound::swim); }
    void fall_into_bag();

    Ref<ClawCraneRescue> scene_;
    bool heads_for_centre_ = false;
    bool caught_ = false;
    std::optional<Vec2> grab_point_;
    Timer bag_timer_{this, &CraneNumber::fall_into_bag};
};

struct CraneSetup {
    Ref<ClawCraneRescue> scene;
    Ref<CraneNumber> number;
    Lesson lesson = Lesson::none;
};

// The carriage with its claw. A drag moves it under the finger; a tap drops the claw.
class Crane : public Touchable {
    OBJECT_TYPE(Crane, Touchable, "g5_game_15_crane");

    explicit Crane(CraneSetup setup) : lesson(setup.lesson), scene_(setup.scene), number_(setup.number) {}

    void on_create() override {
        set_sprite(load_sprite("spr_g15_lift", asset("lift.json")));
        scale = uniform(crane_scale);
        rest();
        min_x_ = fit().view_x + border;
        max_x_ = fit().view_x2 - border;
    }
    void on_room_end() override { stop_sound(Streamed::crane_mechanism); }

    void on_update() override {
        // Has to run before the stands_by() test, since the claw lifts the number in an animation
        // that is not an idle one. Without the bone the number hangs at the crane's own position.
        if (grabbed_number_) number_->follow(grab_point().value_or(position));
        if (!stands_by()) return;
        const double was_at = position.x;
        const Vec2 finger = game().input.finger(0).position;  // pressed here or on the pad
        // Four frames after the press even a still finger counts as a drag, and the carriage comes
        // to it. A drag also cancels a drop that was waiting for the swing to settle.
        if (pressed_ && (game().frame() - pressed_on_ > tap_frames || distance(finger, pressed_at_) > drag_slop)) {
            dragged_ = moved_ = true;
            drop_queued_ = false;
            goal_x_ = finger.x;
        }
        if (goal_x_) move_to_goal();
        swing(position.x - was_at);
    }

    void on_press() override { press(); }
    void on_global_release() override { release(); }
    // The swing gives up one frame at each update, so its current frame is about the wait it
    // needs: frame 7 gives 7 frames, with at least 1 and at most 20.
    void on_path_end() override { open_timer_.start(std::clamp(frame(), 1.0, 20.0)); }
    void on_animation_end() override;

    // The pad passes on its touches.
    void press();
    void release();

    Lesson lesson;
    // Set when the carrying starts and not cleared again: this crane takes no more presses, and
    // play goes on with a new one.
    bool busy = false;

private:
    bool stands_by() const { return animation().starts_with("idle"); }
    // Speed 0 stops the animation from running by itself; from here swing() picks its frame, with
    // frame 1 for a settled claw.
    void rest() {
        play("idle_start_left");
        animation_speed = 0;
        set_frame(1);
    }
    std::optional<Vec2> grab_point() const {
        const auto bone = get_bone_state("bang");
        return bone ? std::optional(bone->position) : std::nullopt;
    }

    void move_to_goal();
    void swing(double moved);
    void drop();
    void start_drop();
    void claw_at_bottom();
    void catch_number();
    void grab_ball();
    void carry_number();
    void open_claw();

    Ref<ClawCraneRescue> scene_;
    Ref<CraneNumber> number_;
    double min_x_ = 0;
    double max_x_ = 0;
    bool pressed_ = false;
    long pressed_on_ = 0;
    Vec2 pressed_at_;
    bool dragged_ = false;
    std::optional<double> goal_x_;  // where the finger was, or was let go: the carriage runs on to it
    bool moved_ = false;
    bool drop_queued_ = false;
    bool grabbed_number_ = false;
    bool missed_ = false;
    int drops_ = 0;
    // One entry for each miss, true when a drag came before it; emptied after three.
    std::vector<bool> misses_moved_;
    Timer bottom_timer_{this, &Crane::claw_at_bottom};
    Timer carry_timer_{this, &Crane::carry_number};
    Timer open_timer_{this, &Crane::open_claw};
    Timer burst_timer_{this, [this] {
                           skeleton().set_slot_visible("boll", false);
                           play_sound(Streamed::ball_bursts);
                       }};
    Timer mechanism_timer_{this, [this] { stop_sound(Streamed::crane_mechanism); }};
};

// Spans the room, so that a tap anywhere drops the claw and a drag anywhere moves the crane.
class TapPad : public Touchable {
    OBJECT_TYPE(TapPad, Touchable, "podklad");

    explicit TapPad(Ref<Crane> crane) : crane_(std::move(crane)) {}
    void on_create() override {
        set_sprite(picture(Picture::pad));
        scale = {444, 232.5};
        visible = false;
    }
    void on_press() override {
        if (crane_) crane_->press();
    }
    void on_global_release() override {
        if (crane_) crane_->release();
    }
    void aim_at(Ref<Crane> crane) { crane_ = std::move(crane); }
    bool awaits_touch() const override { return false; }

private:
    Ref<Crane> crane_;
};

// One of the lamps down each side of the machine: lit briefly, then dark a while, each a little after the one above.
class Lamp : public Actor {
    OBJECT_TYPE(Lamp, Actor, "g5_game_15_led");

    Lamp(int colour, double first_switch) : colour_(colour) { switch_timer_.start(first_switch); }
    void on_create() override { show(false); }

private:
    static constexpr double lit_for = seconds(0.3);
    static constexpr double dark_for = seconds(2);

    void show(bool lit) {
        lit_ = lit;
        const std::string name = "spr_g15_led_" + std::to_string(colour_) + (lit ? "_1" : "_0");
        set_sprite(load_sprite(name, asset("led_" + std::to_string(colour_) + (lit ? "_1.png" : "_0.png"))));
    }
    void flip() {
        show(!lit_);
        switch_timer_.start(lit_ ? lit_for : dark_for);
    }

    int colour_;
    bool lit_ = false;
    Timer switch_timer_{this, &Lamp::flip};
};

class ClawCraneRescue : public RescueScene {
    OBJECT_TYPE(ClawCraneRescue, RescueScene, "g5_game_15_control");

    ClawCraneRescue() : RescueScene({.number = 15}) {}

    void on_idle() override;
    void on_key(std::string_view key) override;

    void lesson_step_done();
    void report_step(std::string_view name, std::string_view value) const { report({std::string(name), value}); }
    void report_tutorial(std::string_view value) const { report_step("tutorial", value); }
    void wait_for_child() { idle_hint_timer.start(help_timer); }
    bool in_lesson() const { return lesson_step_ != 0; }
    Vec2 bag_mouth() const { return bag_->position; }
    void number_into_bag();

private:
    // The lesson plays the first two at the start and the last three before the grab, free play
    // all five in a row, so the order here matters.
    static constexpr const char* voices[] = {"g15_toys_1", "g15_toys_5", "g15_toys_2", "g15_toys_3", "g15_toys_4"};

    void start() override;
    void build_machine();
    void set_up_play();
    void restart_in_free_play();
    void bag_closed() { end_timer_.start(end_pause); }
    void show_stage_0_hint();

    int lesson_step_ = 0;  // 0 free play, 1 to 5 the lesson's steps
    int lesson_waits_ = 0;
    Ref<TapPad> pad_;
    Ref<Crane> crane_;
    Ref<CraneNumber> number_;
    Ref<Bag> bag_;
    std::vector<Ref<Lamp>> lamps_;
    Ref<Backdrop> front_;
    Timer end_timer_{this, &ClawCraneRescue::restart_in_free_play};
};

void ClawCraneRescue::start() {
    build_machine();
    // Must precede set_up_play(), which chooses the bag by in_lesson().
    if (settings().is_due(LevelTutorial::crane)) lesson_step_ = 1;
    set_up_play();
    if (in_lesson()) {
        report_tutorial("start");
        crane_->lesson = Lesson::pending;
        play_voices({voices[0], voices[1]}, then(&ClawCraneRescue::lesson_step_done));
    } else {
        play_voices({std::begin(voices), std::end(voices)}, then(&ClawCraneRescue::lesson_step_done));
    }
}

void ClawCraneRescue::build_machine() {
    front_ = create<Backdrop>(screen_centre, front_depth, load_sprite("spr_g15_front", asset("front.png")));
    create<Backdrop>(screen_centre, back_depth, load_sprite("spr_g15_back", asset("back.png")));
    create<Backdrop>({512, 420}, ball_depth, load_sprite("spr_g15_balls", asset("balls.png")));
    pad_ = create<TapPad>(screen_centre, pad_depth, Ref<Crane>{});
    constexpr int lamps_a_side = 12;
    for (const double x : {71.0, 959.0}) {
        // Twelve lamps run from y 41 to 459, with colours repeating after four: the fifth has 4 %
        // 4 + 1 = 1. The first switches fall at frames 16 to 27, one frame apart.
        for (int j = 1; j <= lamps_a_side; ++j) {
            lamps_.push_back(create<Lamp>({x, 41.0 + 38 * (j - 1)}, lamp_depth, (j - 1) % 4 + 1, j + 15.0));
        }
    }
}

void ClawCraneRescue::set_up_play() {
    number_ = create<CraneNumber>(number_place, number_depth, this);
    crane_ = create<Crane>(crane_place, crane_depth, CraneSetup{.scene = this, .number = number_});
    pad_->aim_at(crane_);
    if (in_lesson()) {
        // The lesson's bag stays for the free play that follows.
        bag_ = create<Bag>(bag_place.at, bag_place.depth, BagSetup{.when_closed = then(&ClawCraneRescue::bag_closed)});
        bag_->bring();
    } else {
        bring_bag(bag_place);
        bag_ = bag();
    }
}

// The voices' end, and each lesson move the child has made.
void ClawCraneRescue::lesson_step_done() {
    // Callers do not say which step they finished, so the meaning of a call depends on
    // lesson_step_: 1 ends the opening voices, 2 the move left, 3 the move right, 4 one of two
    // awaited events.
    switch (lesson_step_) {
        case 0: wait_for_child(); break;
        case 1:
            crane_->lesson = Lesson::left;
            lesson_step_ = 2;
            idle_hint_timer.start(0);
            break;
        case 2:
            crane_->lesson = Lesson::right;
            lesson_step_ = 3;
            idle_hint_timer.start(0);
            break;
        case 3:
            stop_hints();
            // The grab is taught once the number stands in the middle and the lines are heard out.
            lesson_waits_ = 2;
            play_voices({voices[2], voices[3], voices[4]}, then(&ClawCraneRescue::lesson_step_done));
            lesson_step_ = 4;
            number_->make_for_centre();
            break;
        case 4:
            // The voices and the number may finish in either order: the first call leaves 1 and
            // stops here, the second reaches 0 and opens the grab.
            if (--lesson_waits_ > 0) break;
            crane_->lesson = Lesson::grab;
            lesson_step_ = 5;
            idle_hint_timer.start(0);
            break;
        default: break;
    }
}

void ClawCraneRescue::number_into_bag() { in_lesson() ? bag_->close_after(10) : close_bag_after(10); }

void ClawCraneRescue::restart_in_free_play() {
    settings().mark_done(LevelTutorial::crane);
    // From here in_lesson() is false, so set_up_play() takes the base scene's bag. The new crane
    // gets Lesson::none by the default in CraneSetup and moves and drops freely. The old number
    // removes itself when action_6 ends.
    lesson_step_ = 0;
    crane_.destroy();
    bag_.destroy();
    snapshot_fade(game(), fade_step);
    set_up_play();
    wait_for_child();
}

void ClawCraneRescue::on_idle() {
    stop_hints();
    if (!number_ || number_->caught()) return;  // the crane is carrying it off
    const Vec2 crane = crane_->position;
    switch (lesson_step_) {
        case 0: show_stage_0_hint(); break;
        case 2: show_drag_hand({crane, {tutorial_left, crane.y}}); break;
        case 3: show_drag_hand({crane, {tutorial_right, crane.y}}); break;
        default: show_tap_hand(crane); break;
    }
    wait_for_child();
}

// Drops the claw when it would close on the number, and else leads the crane toward where the number is going.
void ClawCraneRescue::show_stage_0_hint() {
    const Vec2 crane = crane_->position;
    const auto nudge = [&](double way) { show_drag_hand({crane, {crane.x + way * hint_nudge, crane.y}}); };
    const std::string& gait = number_->animation();
    if (gait == "action_5") return nudge(number_->position.x < crane.x ? -1 : 1);
    const int way = gait == "action_2" ? -1 : gait == "action_2_1" ? 1 : 0;
    const auto box = number_->box();
    if (way == 0 || !box) {
        show_tap_hand(crane);
        return;
    }
    const double ahead = way * number_speed * hint_look_ahead;
    // Moves the box to where it will be and tests it against a circle of the radius used at the
    // bottom of a drop, so hint and catch follow the same rule.
    if (touches_circle(box->moved({ahead, 0}), {crane.x, claw_reach}, catch_radius)) {
        show_tap_hand(crane);
    } else {
        // With the crane at 512 and the number at 400 swimming right, p is 606.4, beyond 562, and
        // the hand points right. Within 50 of the crane neither side is clear, and the swimming
        // direction decides.
        const double p = number_->position.x + ahead;
        nudge(p > crane.x + catch_radius ? 1 : p < crane.x - catch_radius ? -1 : way);
    }
}

// Developer aids.
void ClawCraneRescue::on_key(std::string_view key) {
    if (!game().developer) return;
    if (key == "space" && crane_) {
        if (const auto& data = crane_->skeleton().data()) {
            for (const auto& bone : data->bones) log_debug(game(), bone.name);
        }
    } else if (key == "enter") {
        for (const auto& lamp : lamps_) {
            const Vec2 offset = lamp->position - front_->position;
            log_debug(game(), std::to_string(offset.x) + ", " + std::to_string(offset.y));
        }
    }
}

void CraneNumber::on_path_end() {
    stop_swimming_sound();
    if (caught_) return;
    if (heads_for_centre_ && position.x == pool_centre) {
        heads_for_centre_ = false;
        scene_->lesson_step_done();
        return;
    }
    play("action_5");
    play_sound(number_bounces[random().between(0, 2)]);
}

void CraneNumber::fall_into_bag() {
    // Released first, or on_update() would go on pinning the number to the claw.
    grab_point_.reset();
    play("action_6");
    scene_->number_into_bag();
}

void Crane::press() {
    // One touch may reach both the crane and the pad; pressed_ makes the second call do nothing.
    if (pressed_ || busy) return;
    pressed_ = true;
    pressed_on_ = game().frame();
    pressed_at_ = game().input.finger(0).position;
    dragged_ = false;
    scene_->stop_hints();
    // In the grab lesson the touch itself drops the claw: released in the same frame, it counts as
    // a tap of 0 frames. The finger's real release then finds pressed_ false.
    if (lesson == Lesson::grab) release();
}

void Crane::release() {
    if (!pressed_) return;
    pressed_ = false;
    // A tap must be both short and without a drag: 3 frames count, 4 do not. After a longer press
    // the hint wait starts again, since press() stopped it.
    if (!dragged_ && game().frame() - pressed_on_ <= tap_frames) {
        if (lesson == Lesson::none || lesson == Lesson::grab) drop();
    } else {
        scene_->wait_for_child();
    }
}

void Crane::move_to_goal() {
    const double finger = *goal_x_;
    if (std::abs(finger - position.x) < 1) goal_x_.reset();
    const auto step_toward = [&](double low, double high) {
        // The inner clamp limits the step, the outer one the range: from 400 toward 500 the
        // carriage gets to 408.
        position.x = std::clamp(std::clamp(finger, position.x - crane_speed, position.x + crane_speed), low, high);
    };
    switch (lesson) {
        case Lesson::none:
            if (number_ && !number_->caught()) step_toward(min_x_, max_x_);
            break;
        case Lesson::left:
            // The present position as the upper limit rules out a move to the right. The lower
            // limit must not exceed it, which holds because the carriage starts at 512 and stops
            // at exactly 312.
            step_toward(tutorial_left, position.x);
            if (position.x <= tutorial_left) {
                goal_x_.reset();
                // Pending has to be set before the call, since lesson_step_done() puts the next
                // lesson in its place.
                lesson = Lesson::pending;
                scene_->lesson_step_done();
            }
            break;
        case Lesson::right:
            step_toward(position.x, tutorial_right);
            if (position.x >= tutorial_right) {
                goal_x_.reset();
                lesson = Lesson::pending;
                scene_->lesson_step_done();
            }
            break;
        default: break;
    }
}

// The claw swings behind a moving carriage and settles back a frame at a time.
void Crane::swing(double moved) {
    // Each update takes one frame off, and movement adds or removes step. At 8 units a frame the
    // swing grows by a net 1 frame when the claw already leans that way, and shrinks by 3 when it
    // leans the other; at 0 or below the lean changes sides.
    double f = frame() - 1;
    if (moved != 0) {
        const char* leaning = moved < 0 ? "idle_start_left" : "idle_start_right";
        const double step = swing_step * std::abs(moved);
        if (animation() == leaning) {
            f += step;
        } else {
            f -= step;
            if (f <= 0) {
                play(leaning);
                animation_speed = 0;
            }
        }
    } else if (drop_queued_ && number_ && !number_->caught() && frame() < settled_swing) {
        drop_queued_ = false;
        start_drop();
        // start_drop() has changed the animation, so the swing frame computed above must not be
        // applied to it.
        return;
    }
    set_frame(std::clamp(f, 1.0, frame_count() - 1.0));
}

void Crane::drop() {
    if (animation() == "idle" || frame() < settled_swing) {
        start_drop();
    } else {
        // The tap is kept until swing() finds the claw settled; one made during a drop that misses
        // starts the next drop the same way.
        drop_queued_ = true;
    }
}

void Crane::start_drop() {
    play(random().coin() ? "go_down_ball_2" : "go_down_ball_3");
    animation_speed = 1;
    skeleton().set_slot_visible("boll", false);
    bottom_timer_.start(claw_down);
    play_sound(Streamed::crane_mechanism, {.loop = true});
}

void Crane::claw_at_bottom() {
    ++drops_;
    if (lesson == Lesson::none && drops_ == 1) scene_->report_step("first_tap_without_move", moved_ ? "1" : "0");
    const auto grab = grab_point();
    if (!grab) return;
    const auto box = number_->box();
    if (box && touches_circle(*box, *grab, catch_radius)) {
        catch_number();
    } else {
        grab_ball();
    }
    // Cleared last, because both outcomes still report it.
    moved_ = false;
}

void Crane::catch_number() {
    if (lesson != Lesson::none) {
        scene_->report_tutorial("finish");
    } else {
        scene_->report_step(moved_ ? "move_tap" : "stay_tap", std::to_string(drops_));
    }
    grabbed_number_ = true;
    number_->catch_at(*grab_point());
    // The frame is carried over so that the descent continues in the new animation instead of
    // starting again. At frame 41 of 120, carrying would begin 79 frames later.
    const double at = frame();
    play("go_down_15");
    set_frame(at);
    carry_timer_.start(frame_count() - at);
    play_sound(Streamed::crane_grabs_number);
}

void Crane::grab_ball() {
    skeleton().set_slot_tint("boll", ball_colours[random().between(0, 3)]);
    skeleton().set_slot_visible("boll", true);
    // Both waits run from the bottom: 95 - 40 = 55 frames to the burst, and 80 - 40 = 40 until the
    // sound of the mechanism stops.
    burst_timer_.start(balls_let_go - claw_down);
    mechanism_timer_.start(mechanism_stops - claw_down);
    scene_->report_step(moved_ ? "move_tap" : "stay_tap", "0");
    missed_ = true;
    misses_moved_.push_back(moved_);
    if (misses_moved_.size() == 3) {
        const auto dragged = std::ranges::count(misses_moved_, true);
        // After three misses: 2 when a drag preceded all of them, 1 when it preceded none, 3 for a
        // mixture.
        scene_->report_step("catch_3_balls", dragged == 3 ? "2" : dragged == 0 ? "1" : "3");
        misses_moved_.clear();
    }
}

void Crane::on_animation_end() {
    // go_down_15 does not match this prefix: after a catch carry_timer_ takes over instead.
    if (animation().starts_with("go_down_ball") && missed_) {
        missed_ = false;
        scene_->wait_for_child();
        rest();
    } else if (animation() == "off") {
        hold_last_frame();
    }
}

void Crane::carry_number() {
    scene_->praise();
    stop_sound(Streamed::crane_mechanism);
    rest();
    number_->depth = carried_number_depth;
    depth = carrying_crane_depth;
    busy = true;
    // A catch right above the chute would leave a path without length; one unit keeps a path to
    // run, whose end opens the claw.
    if (position.x == chute_x) position.x += 1;
    start_path(Path::straight({position, {chute_x, position.y}}), crane_speed);
}

void Crane::open_claw() {
    play("off");
    animation_speed = 1;
    // Ends the calls to follow(); the number keeps its last grab point for 10 frames and then
    // falls.
    grabbed_number_ = false;
    number_->fall_into_bag_after(10);
}

}  // namespace

RoomScript claw_crane_room() { return controlled_by<ClawCraneRescue>(); }

}  // namespace tt

/*
 * Runs one target after another inside a single room. JamJar is the hub: the basket, the berries,
 * the cap and the big number hold a pointer to it and report back, and it changes their state in
 * turn. A press makes a Berry, its release lets drop() judge the place, and the end of its flight
 * lets berry_in_jar() count it. A reached target then runs as a chain of animation ends: the
 * number cheers, the cap shuts, the drawn berries fade, the cap opens and cap_open() unlocks the
 * basket. target_ moves on at the start of that chain, the shown number at its end.
 */
#include "levels/counting/jam_jar/jam_jar.h"

#include <array>

#include "core/hints/hands.h"
#include "core/scenery/animations.h"
#include "core/view/guards.h"
#include "levels/common/level_controller.h"
#include "levels/counting/common/number_figure.h"
#include "levels/counting/common/pop_in.h"

// A number stands by a jar. The child drops berries from the basket into the jar until it holds as many as the number
// says; the number cheers, the cap shuts and opens again, and the next number takes its place.
namespace tt {
namespace {

// Targets go up by one from first_target to last_target, both included. last_target should stay
// within the ten places of berries_in_jar, since berries beyond them are counted but not drawn.
struct JarRoom {
    const char* name;  // in analytics
    int first_target;
    int last_target;
    bool shows_demo;  // with sound on, a berry drops in by itself first
};
constexpr JarRoom first_part{"level_5_jam_first_part", 1, 5, true};
constexpr JarRoom second_part{"level_9_jam_second_part", 6, 10, false};

constexpr double backdrop_depth = 10;
constexpr double backdrop_scale = 0.502;
// Greater depth lies further back: the controller draws the dropped berries at 2, the glass is at
// 1, basket and cap at 0, the numbers at -1 and a held berry at -2, in front of them all.
constexpr double basket_depth = 0;
constexpr double jar_depth = basket_depth + 1;
constexpr double cap_depth = jar_depth - 1;
constexpr double number_depth = cap_depth - 1;
constexpr double berry_depth = basket_depth - 1;
constexpr double held_berry_depth = number_depth - 1;

constexpr Vec2 basket_place{850, 410};
constexpr double basket_scale = 1.2;
constexpr Rect basket_box_from_corner{20, -75, 230, 70};  // unscaled, from the picture's top-left corner
struct Heap {
    Vec2 at;
    double angle;
};
constexpr std::array<Heap, 9> heaped_berries{{{{760, 340}, 20},
                                              {{800, 350}, 20},
                                              {{940, 345}, 20},
                                              {{900, 350}, 20},
                                              {{850, 355}, 20},
                                              {{860, 255}, 0},
                                              {{810, 270}, 0},
                                              {{910, 280}, 0},
                                              {{860, 285}, 0}}};
// The jar, its mouth, the berries in it and the shape in inside_jar() are separate screen
// coordinates, so moving the jar means moving all of them.
constexpr Vec2 jar_place{538, 340};
constexpr Vec2 cap_place{360, 170};
constexpr Vec2 target_place{267, 350};
// The same point as cap_place, so the count stands on the cap. It starts to fade out before the
// cap moves and comes back once the cap is open.
constexpr Vec2 counter_place{360, 170};
constexpr double counter_scale = 0.5;
constexpr double berry_scale = 0.9;
constexpr Vec2 jar_mouth{530, 240};
constexpr double flight_speed = 20;
constexpr std::array<Vec2, 10> berries_in_jar{{{480, 420},
                                               {595, 420},
                                               {540, 425},
                                               {615, 360},
                                               {540, 360},
                                               {465, 360},
                                               {450, 300},
                                               {515, 300},
                                               {585, 300},
                                               {620, 300}}};
constexpr double jar_fade_step = 0.05;
constexpr int shut_frame = 24;

constexpr Vec2 demo_start{850, 300};
constexpr double first_hint = seconds(5);
constexpr double hint_repeat = seconds(8);
constexpr double early_hint_repeat = seconds(6);
constexpr double next_target_hint = seconds(9);
constexpr double demo_delay = seconds(10);
constexpr double pause_after_target = seconds(2);
constexpr double cap_rest = seconds(1.5);
constexpr int voice_pause = 5;
constexpr int pause_after_praise = 15;

const TypeName<Backdrop> backdrop_name{"mg_9_background"};
const TypeName<NumberFigure> counter_name{"mg_9_number"};

// Each side() tells by its sign on which side of an edge p lies. Equal signs mean inside,
// whichever way round the corners are given, and a zero, on an edge, counts as inside too. For the
// right bulge below, {670, 300} gives -1900, -550 and -4900, so it is inside; {690, 300} gives
// 1900, 550 and -9800, so it is outside.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [](Vec2 p1, Vec2 p2, Vec2 p3) {
        return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
    };
    const double d1 = side(p, a, b);
    const double d2 = side(p, b, c);
    const double d3 = side(p, c, a);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// The glass, with the bulges of its sides.
bool inside_jar(Vec2 p) {
    // The first rectangle is the body and the second the neck above it. The triangles add up to 30
    // on either side, reaching x 680 and x 385 at y 300.
    return Rect{415, 245, 650, 490}.contains(p) || Rect{445, 110, 620, 245}.contains(p) ||
           inside_triangle(p, {650, 490}, {680, 300}, {650, 245}) ||
           inside_triangle(p, {415, 245}, {385, 300}, {415, 490});
}

class JamJar;

// The berry source: the child presses it and a berry comes into the hand.
class BerryBasket : public Touchable {
    OBJECT_TYPE(BerryBasket, Touchable, "mg_9_basket");

    explicit BerryBasket(JamJar& level) : level_(&level) {}
    void on_create() override {
        set_sprite(slot("spr_basket"));
        scale = uniform(basket_scale);
    }
    void on_press() override;
    void on_draw(Canvas& canvas) override {
        // The back goes first, the heap over it and the basket's own sprite last, so the berries
        // look as if they lie inside.
        canvas.draw(slot("spr_basket_back"), position, {.scale = scale});
        for (const Heap& berry : heaped_berries) canvas.draw(slot("spr_berry"), berry.at, {.angle = berry.angle});
        Touchable::on_draw(canvas);
    }
    std::optional<Rect> box() const override {
        if (!sprite()) return std::nullopt;
        // The sprite is placed by its origin, so its scaled origin is taken off to find the
        // corner. At scale 1.2 the box runs from 24 to 276 across and from -90 to 84 down, counted
        // from that corner, and so reaches above the picture.
        const Vec2 corner = position - sprite()->origin() * scale;
        return Rect{corner.x + basket_box_from_corner.left * scale.x, corner.y + basket_box_from_corner.top * scale.y,
                    corner.x + basket_box_from_corner.right * scale.x,
                    corner.y + basket_box_from_corner.bottom * scale.y};
    }

    bool locked = false;  // from a reached target until the cap has opened again
    bool giving = false;  // its berry is held or on its way into the jar

private:
    JamJar* level_;
};

class Berry : public Touchable {
    OBJECT_TYPE(Berry, Touchable, "mg_9_berry");

    explicit Berry(JamJar& level) : level_(&level) {}
    void on_create() override {
        set_sprite(slot("spr_berry"));
        scale = {};
    }
    void on_update() override;
    void on_global_release() override;
    void on_path_end() override;

    // A berry follows the finger and answers a release only after this call. The demo berry never
    // gets it, so a release elsewhere on the screen can't drop it.
    void hold() {
        held_ = true;
        depth = held_berry_depth;
    }
    void fly_into_jar();
    void fly_back();

private:
    void follow_finger();

    JamJar* level_;
    PopIn pop_{berry_scale};
    bool held_ = false;
    // Tells on_path_end() which of the two flights has ended.
    bool into_jar_ = false;
};

// Touches on the glass go nowhere.
class Jar : public Touchable {
    OBJECT_TYPE(Jar, Touchable, "mg_9_bottle");

    void on_create() override { set_sprite(slot("spr_bottle")); }
    bool awaits_touch() const override { return false; }
};

class Cap : public Actor {
    OBJECT_TYPE(Cap, Actor, "mg_9_cap");

    explicit Cap(JamJar& level) : level_(&level) {}
    void on_create() override { set_sprite(slot("anim_cap")); }
    void on_animation_end() override;

    // Does nothing unless the cap is idle, so a cap that is shutting or opening isn't started
    // again.
    void shut() {
        if (animation() == "idle") play("close");
    }

private:
    JamJar* level_;
    // Shutting leaves the animation at speed 0. The speed must be back at 1, or "open" would never
    // end and the basket would stay locked.
    Timer reopen_timer_{this, [this] {
                            animation_speed = 1;
                            play("open");
                        }};
};

// The number to fill the jar to. It cheers when the jar holds as many.
class TargetNumber : public NumberFigure {
    OBJECT_TYPE(TargetNumber, NumberFigure, "mg_9_number");

    TargetNumber(JamJar& level, int value) : NumberFigure(value, 1, "spr_anim_"), level_(&level) {}
    void on_animation_end() override;

    void cheer() { play(value() == 1 ? "tap" : "happy"); }

private:
    JamJar* level_;
};

class JamJar : public LevelController {
    OBJECT_TYPE(JamJar, LevelController, "mg_9_control");

    explicit JamJar(const JarRoom& room)
        : LevelController({.name = room.name, .ambient = Streamed::sunny_meadow}),
          room_(room),
          target_(room.first_target) {}
    void on_idle() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    void give_berry(Vec2 at);
    void drop(Berry& berry);
    void berry_in_jar();
    void berry_back() { idle_hint_timer.start(first_hint); }
    void cheered() { cap_->shut(); }
    void cap_shut() { fading_ = true; }
    void cap_open();

private:
    void start() override;
    void show_numbers();
    void after_target();
    bool last_target_filled() const { return counted_ == target_ && target_ == room_.last_target; }

    JarRoom room_;
    // Already the next target while the old one is still being cheered; the big number shows the
    // old one until cap_open().
    int target_;
    int counted_ = 0;  // for the present target
    // The berries drawn in the jar. It keeps its value when counted_ goes back to 0, until the
    // fade has ended.
    int in_jar_ = 0;
    double jar_alpha_ = 1;
    bool fading_ = false;
    bool ending_ = false;
    Ref<BerryBasket> basket_;
    Ref<Cap> cap_;
    Ref<TargetNumber> target_number_;
    Ref<NumberFigure> counter_;
    // Serves both the demo and the words after a reached target; after_target() tells them apart
    // by target_.
    Timer after_target_timer_{this, &JamJar::after_target};
};

void BerryBasket::on_press() {
    // One berry at a time: giving stays set until the berry has landed in the jar or missed it.
    if (locked || giving) return;
    giving = true;
    level_->give_berry(finger_at);
}

void Berry::on_update() {
    pop_.update(scale);
    if (held_) follow_finger();
}

void Berry::follow_finger() {
    position = finger_at;
    keep_in_view(*this, {.extent = {.use_scale = true}});
    keep_off_corners(*this, {.margin = 5, .extent = {.use_scale = true}});
}

void Berry::on_global_release() {
    if (!held_) return;
    // drop() judges the berry's position, not the finger's, so it is brought up to date once more
    // and kept within the view.
    follow_finger();
    // Cleared before drop() starts a path, or on_update() would keep pulling the flying berry back
    // to the finger.
    held_ = false;
    level_->drop(*this);
}

void Berry::fly_into_jar() {
    into_jar_ = true;
    // A berry let go exactly at the mouth would get a path of no length, and the count waits for
    // the path's end.
    if (position == jar_mouth) position.y += 1;
    start_path(Path::straight({position, jar_mouth}), flight_speed);
}

void Berry::fly_back() {
    if (position == start_position) position.y += 1;
    start_path(Path::straight({position, start_position}), flight_speed);
}

void Berry::on_path_end() {
    into_jar_ ? level_->berry_in_jar() : level_->berry_back();
    destroy();
}

void Cap::on_animation_end() {
    if (animation() == "close") {
        // The cap rests on this frame for 1.5 seconds while the berries behind the glass fade.
        set_frame(shut_frame);
        animation_speed = 0;
        reopen_timer_.start(cap_rest);
        level_->cap_shut();
    } else if (animation() == "open") {
        play("idle");
        level_->cap_open();
    }
}

void TargetNumber::on_animation_end() {
    const std::string& now = animation();
    if (now == "happy") return play("kick");
    if (now == "tap") return play("action");
    // The end of any other animation, idle included, stops here, so one cheer shuts the cap once.
    if (now != "kick" && now != "action") return;
    play("idle");
    level_->cheered();
}

void JamJar::start() {
    depth = jar_depth + 1;  // the berries in the jar lie behind its glass
    create(backdrop_name, screen_centre, backdrop_depth, slot("spr_background"))->scale = uniform(backdrop_scale);
    play_voice("cg_3_1");
    basket_ = create<BerryBasket>(basket_place, basket_depth, *this);
    create<Jar>(jar_place, jar_depth);
    idle_hint_timer.start(first_hint);
    // The child can't use the basket until the demo berry has filled target 1 and cap_open()
    // enables it again.
    if (room_.shows_demo && settings().sound) {
        basket_->touch_enabled = false;
        after_target_timer_.start(demo_delay);
    }
    cap_ = create<Cap>(cap_place, cap_depth, *this);
    target_number_ = create<TargetNumber>(target_place, number_depth, *this, target_);
    counter_ = create(counter_name, counter_place, number_depth, 0, counter_scale);
    target_number_->fade_in();
    counter_->fade_in();
    report({"count_" + std::to_string(target_), "start"});
}

void JamJar::on_idle() {
    show_drag_hand({demo_start, jar_mouth});
    // Also once berries are counted: a hand that came while the basket could not give would be the last.
    const bool early = counted_ == 0 && target_ == (settings().sound ? 3 : 2);
    idle_hint_timer.start(early ? early_hint_repeat : hint_repeat);
}

void JamJar::give_berry(Vec2 at) {
    const auto berry = create<Berry>(at, berry_depth, *this);
    // The press began on the basket, so the berry takes the finger over before it starts to follow
    // finger_at.
    berry->take_finger_from(*basket_);
    berry->hold();
    stop_hints();
}

void JamJar::drop(Berry& berry) {
    // A miss frees the basket at once, while the berry is still flying back; a hit frees it on
    // landing.
    if (!inside_jar(berry.position)) {
        play_game_drop_failure();
        berry.fly_back();
        basket_->giving = false;
        return;
    }
    // Reported at the drop, because landing moves target_ on. No other berry can be given in
    // between, so counted_ + 1 is the number this one will make.
    if (target_ == counted_ + 1) report({"count_" + std::to_string(target_), "success"});
    play_game_drop_success();
    berry.fly_into_jar();
}

void JamJar::berry_in_jar() {
    ++counted_;
    // Must come before the test for 0 below, which means "target reached". With target 3, the
    // third berry makes counted_ 3, show_numbers() leaves target_ at 4 and counted_ at 0, and
    // in_jar_ becomes 3, the number the voice says.
    show_numbers();
    ++in_jar_;
    basket_->giving = false;
    stop_voice();
    if (counted_ == 0) {
        after_target_timer_.start(pause_after_target);
        basket_->touch_enabled = false;
    }
    play_voice(count_voice(in_jar_));
    // The two are equal here only at the last target, since an earlier one has just been replaced
    // by the next; so hints end with the room.
    counted_ != target_ ? idle_hint_timer.start(hint_repeat) : idle_hint_timer.cancel();
    play_sound(Streamed::berry_in_jar);
}

// At a reached target the number cheers, and counting starts again for the next one.
void JamJar::show_numbers() {
    counter_->show(counted_);
    // counted_ is left equal to target_, which is how on_update() sees that the room is done. The
    // last target gets neither cheer nor cap.
    if (last_target_filled()) {
        basket_->touch_enabled = false;
        return;
    }
    target_number_->show(target_);
    if (counted_ != target_) return;
    basket_->locked = true;
    target_number_->cheer();
    counter_->fade_out();
    ++target_;
    counted_ = 0;
}

void JamJar::cap_open() {
    basket_->locked = false;
    basket_->touch_enabled = true;
    // Shows the new target and a count of 0. target_ is at least 2 by now, so this call can't set
    // off another cheer.
    show_numbers();
    report({"count_" + std::to_string(target_), "start"});
    counter_->fade_in();
    idle_hint_timer.start(next_target_hint);  // the last target too, or nothing would show how to fill it
}

// target_ has already moved on when a target was reached, so 2 means that 1 has just been filled,
// while 1 means that the demo is due.
void JamJar::after_target() {
    if (settings().sound && target_ == 1) {
        const auto berry = create<Berry>(demo_start, berry_depth, *this);
        berry->touch_enabled = false;
        basket_->giving = true;
        berry->fly_into_jar();
    } else if (target_ == 2 && counted_ == 0) {
        play_voice("cg_3_2", then([this] { idle_hint_timer.start(first_hint); }), {.pause = voice_pause});
    } else if (target_ > 2) {
        praise();
        idle_hint_timer.start(hint_repeat);
    }
}

void JamJar::on_update() {
    if (fading_) {
        // At 0.05 an update the fade takes about 20 updates. It has to end before the cap is open
        // again, because it sets in_jar_ to 0 and would wipe newly dropped berries from the
        // picture.
        jar_alpha_ = approach(jar_alpha_, 0, jar_fade_step);
        if (jar_alpha_ == 0) jar_alpha_ = 1, fading_ = false, in_jar_ = 0;
    }
    // The last target stays filled from now on, so ending_ keeps the praise and finish() to one
    // request.
    if (ending_ || !last_target_filled()) return;
    ending_ = true;
    praise(then(&JamJar::finish), pause_after_praise);
}

void JamJar::on_draw(Canvas& canvas) {
    for (int i = 0; i < in_jar_ && i < static_cast<int>(berries_in_jar.size()); ++i)
        canvas.draw(slot("spr_berry"), berries_in_jar[i], {.alpha = jar_alpha_});
}

}  // namespace

RoomScript jam_jar_first_part_room() { return controlled_by<JamJar>({}, first_part); }
RoomScript jam_jar_room() { return controlled_by<JamJar>({}, second_part); }

}  // namespace tt

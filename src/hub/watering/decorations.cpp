/*
 * Places the tree's decorations and carries them through its growths. The table below gives each
 * kind its stages, place, depth and way of arriving, and make turns a row into an object of the
 * fitting class. lay_out_decorations fills the room on entry. A growth takes two calls in a fixed
 * order: fade_fastened_decorations when the old tree starts to go, then add_decoration once the
 * new one stands, which brings the newcomer, moves what sits elsewhere now and fades everything
 * back in. The bird has its own states on top of this, since it may be in the air when its seat
 * moves.
 */
#include <algorithm>

#include "hub/watering/parts.h"

// Each growth from stage 2 on brings a decoration. Those fastened to the branches fade out while the tree changes
// shape, and fade back in at their new places.
namespace tt {
namespace {

// How a newcomer shows itself after a growth: by playing "action_on" first, by rising from alpha
// 0, or with neither.
enum class Arrival { entry_animation, fading_in, at_once };

struct DecorationKind {
    Decoration which;
    std::string_view type;  // names its picture
    // Both ends count: the small nest has 6 to 6, so it stands on stage 6 alone and makes room for
    // the big nest on 7.
    int first_stage;
    int last_stage;
    // Left empty for the big nest and the owl, whose places depend on the stage and come from
    // place_at.
    Vec2 place;
    double depth;
    Arrival arrival;
    bool fastened;  // to the branches, which move at a growth
    std::string_view tap_name;
};

constexpr double ground_depth = 19;
constexpr double branch_depth = 14;
constexpr double flying_depth = 13;
constexpr double flying_back_depth = 17;

// clang-format off
constexpr std::array<DecorationKind, 9> kinds{{
    {Decoration::flowers,    "flowers",   2, 10, {244, 430}, ground_depth, Arrival::entry_animation, false, ""},
    {Decoration::clover,     "clever",    3, 10, {829, 430}, ground_depth, Arrival::entry_animation, false, ""},
    {Decoration::butterfly,  "butterfly", 4, 10, {288, 343}, flying_depth, Arrival::fading_in,       false, "butterfly"},
    {Decoration::bird,       "bird",      5, 10, {-150, 75}, flying_depth, Arrival::entry_animation, false, ""},
    {Decoration::small_nest, "nest",      6, 6,  {376, 136}, branch_depth, Arrival::fading_in,       true,  "nest"},
    {Decoration::big_nest,   "gnezdo",    7, 10, {},         branch_depth, Arrival::fading_in,       true,  "nest"},
    {Decoration::eyes,       "eyes",      8, 8,  {515, 234}, branch_depth, Arrival::fading_in,       true,  ""},
    {Decoration::owl,        "owl",       9, 10, {},         branch_depth, Arrival::at_once,         true,  ""},
    {Decoration::swing,      "kacheli",   10, 10, {711, 256}, branch_depth, Arrival::at_once,        true,  "swing"},
}};
// clang-format on

const DecorationKind& kind_of(Decoration which) { return *std::ranges::find(kinds, which, &DecorationKind::which); }

// Three kinds move as the tree changes shape, so their places are looked up by stage. On stage 9
// the big nest is at (286, 115), the owl at (529, 197) and the bird's seat at (263, 77).
Vec2 place_at(const DecorationKind& kind, int stage) {
    if (kind.which == Decoration::big_nest) return stage_at(stage).big_nest.value_or(kind.place);
    if (kind.which == Decoration::owl) return stage_at(stage).owl.value_or(kind.place);
    if (kind.which == Decoration::bird) return bird_seat(stage);
    return kind.place;
}

// Alpha per update: fading out takes about 10 updates, coming in about 20.
constexpr double fade_step = 0.1;
constexpr double appear_step = 0.05;

// Base of all decorations, and the whole class for those that just stand there. It runs the two
// fades, plays the entry animation once if asked to, and reports taps; subclasses add sounds, idle
// animations or flight and call its on_create and on_update from their own.
class TreeDecoration : public Touchable {
    OBJECT_TYPE(TreeDecoration, Touchable, "daily_watering_decor");

    explicit TreeDecoration(Decoration which = Decoration::flowers, bool entry = false)
        : kind(&kind_of(which)), entry(entry) {}

    void on_create() override {
        set_sprite(slot("spr_daily_watering_decor_" + std::string(kind->type)));  // the small nest is a still
        if (kind->which != Decoration::small_nest) play(entry ? "action_on" : idle_animation());
    }

    void on_update() override {
        if (fading_) {
            alpha = std::max(alpha - fade_step, 0.0);
            // At alpha 0 the decoration is either destroyed or left in the room unseen, waiting
            // for fade_in.
            if (alpha > 0) return;
            fading_ = false;
            if (remove_when_faded_) destroy();
        } else if (appearing_) {
            alpha = std::min(alpha + appear_step, 1.0);
            appearing_ = alpha < 1;
        }
    }

    void on_animation_end() override {
        // Clearing the flag here makes the change to idle happen once; later animation ends leave
        // the animation alone.
        if (std::exchange(entry, false)) play(idle_animation());
    }

    void on_press() override {
        // Kinds with an empty tap name can be pressed, but nothing is reported.
        if (kind->tap_name.empty()) return;
        if (const auto control = find<WateringControl>()) control->tapped(kind->tap_name);
    }
    bool awaits_touch() const override { return false; }

    void fade_out(bool for_good) {
        fading_ = true;
        appearing_ = false;
        remove_when_faded_ = for_good;
    }
    void fade_in() {
        // add_decoration calls fade_in on every decoration, also on those being removed. This line
        // keeps them going, so that the small nest does not come back beside the big one.
        if (remove_when_faded_) return;
        fading_ = false;
        appearing_ = true;
    }
    bool fading() const { return fading_; }

    // Points into the constant table, so it stays valid for the object's whole life.
    const DecorationKind* kind;
    bool entry;  // plays its entry animation first

protected:
    virtual std::string_view idle_animation() const { return "idle"; }
    int stage() const {
        const auto control = find<WateringControl>();
        // Without a control in the room the tree counts as being on its first stage.
        return control ? control->stage() : first_stage;
    }

private:
    bool fading_ = false;
    bool appearing_ = false;
    bool remove_when_faded_ = false;
};

// Flowers, clover and the small nest need no behaviour of their own: they share the base class and
// differ by type name and table row.
const TypeName<TreeDecoration> flowers_type{"daily_watering_flowers"};
const TypeName<TreeDecoration> clover_type{"daily_watering_clever"};
const TypeName<TreeDecoration> small_nest_type{"daily_watering_nest"};

class Butterfly : public TreeDecoration {
    OBJECT_TYPE(Butterfly, TreeDecoration, "daily_watering_butterfly");
    using TreeDecoration::TreeDecoration;

protected:
    std::string_view idle_animation() const override { return "idle_1"; }
};

// A loop whose volume follows the nest's opacity, so that the chirping fades with it.
class BigNest : public TreeDecoration {
    OBJECT_TYPE(BigNest, TreeDecoration, "daily_watering_gnezdo");
    using TreeDecoration::TreeDecoration;

    void on_create() override {
        TreeDecoration::on_create();
        chirps_ = play_sound(Streamed::nest_chirps, {.loop = true, .gain = 0});
    }
    void on_update() override {
        TreeDecoration::on_update();
        // The loop starts at gain 0, and the gain is touched only when it differs from alpha, not
        // on each update.
        if (!equal(audio().gain(chirps_), alpha)) audio().set_gain(chirps_, alpha);
    }

private:
    SoundHandle chirps_;
};

// Looks about the hollow, now one way, now another.
class HollowEyes : public TreeDecoration {
    OBJECT_TYPE(HollowEyes, TreeDecoration, "daily_watering_eyes");
    using TreeDecoration::TreeDecoration;

    // The base handler is not called, so the entry flag would stay set; that does no harm, as eyes
    // arrive by fading in and are made without an entry animation.
    void on_animation_end() override { play(random().pick({"idle", "idle_1", "idle_2"})); }
};

class Owl : public TreeDecoration {
    OBJECT_TYPE(Owl, TreeDecoration, "daily_watering_owl");
    using TreeDecoration::TreeDecoration;

    void on_create() override {
        TreeDecoration::on_create();
        arm_hoot();
    }
    void on_animation_end() override { play(random().pick({"idle_1", "idle_2"})); }

private:
    void arm_hoot() { hoot_timer_.start(seconds(random().between(5, 10))); }
    void hoot() {
        // A hoot that falls into a fade out is skipped, but the timer is armed again either way,
        // so the hooting goes on 5 to 10 seconds later.
        if (!fading()) play_sound(Streamed::owl_hoots);
        arm_hoot();
    }

    Timer hoot_timer_{this, &Owl::hoot};
};

class Swing : public TreeDecoration {
    OBJECT_TYPE(Swing, TreeDecoration, "daily_watering_kacheli");
    using TreeDecoration::TreeDecoration;

    void on_create() override {
        TreeDecoration::on_create();
        play_sound(Streamed::swing_creaks, {.loop = true});
    }
};

// Crosses the sky to and fro until the big nest comes, then flies down into it the next time it sets off forward.
class Bird : public TreeDecoration {
    OBJECT_TYPE(Bird, TreeDecoration, "daily_watering_bird");
    using TreeDecoration::TreeDecoration;

    void on_create() override {
        TreeDecoration::on_create();
        wings_ = play_sound(Streamed::bird_flies, {.loop = true, .gain = 0});
        // In a room entered on stage 7 or later the bird is already seated; the flight down
        // belongs to a bird that was present when the nest came.
        if (stage() >= kind_of(Decoration::big_nest).first_stage) state_ = State::nest;
        settle(bird_seat(stage()));
    }

    void on_update() override {
        TreeDecoration::on_update();
        // The step is taken inside the test, so x changes just in the matching state. From -150
        // the bird needs 133 updates to pass 1174, ending at 1180, and as many to return to -150.
        // It then waits out of sight, 2 to 5 seconds on the right or 2 on the left.
        if (state_ == State::flying && (position.x += fly_speed) >= far_right) wait(seconds(random().between(2, 5)));
        if (state_ == State::flying_back && (position.x -= fly_speed) <= far_left) wait(seconds(2));
        sound_wings();
    }

    void on_path_end() override {
        state_ = State::nest;
        play("action_down");
        audio().set_gain(wings_, 0, landing_fade);
    }

    void on_animation_end() override {
        if (animation() == "action_down") {
            play("idle_2");
            // The loop is stopped only here, after the landing animation, which leaves time for
            // the 200 ms fade begun in on_path_end.
            audio().stop(wings_);
            return;
        }
        TreeDecoration::on_animation_end();
    }

    // A new place for its seat: one going down turns there from where it is.
    void settle(Vec2 seat) {
        seat_ = seat;
        // Starting a new path from the present position bends the flight towards the moved seat. A
        // bird that flies or waits just keeps the seat for later.
        if (state_ == State::going_down) return start_path(Path::straight({position, seat_}), down_speed);
        if (state_ != State::nest) return;
        // A seated bird is put on the new seat without a flight; add_decoration does this before
        // it starts the fade in.
        position = seat_;
        if (animation() != "idle_2") play("idle_2");
        audio().stop(wings_);
    }

    bool now_go_down = false;

private:
    // flying and flying_back cross the sky with a waiting between them. going_down leaves that
    // round for good, and nest is the end of it.
    enum class State { flying_back, waiting, flying, going_down, nest };

    static constexpr double fly_speed = 10;
    static constexpr double down_speed = 10;
    static constexpr double far_right = 1174;
    static constexpr double far_left = -150;
    static constexpr double wing_fade = 300;  // milliseconds
    static constexpr double landing_fade = 200;

    void wait(double frames) {
        state_ = State::waiting;
        set_off_timer_.start(frames);
    }

    void set_off() {
        if (state_ != State::waiting) return;
        // The side the bird waits on decides the direction: right of the screen it turns back,
        // otherwise it sets off forward.
        const bool forward = position.x <= ref_width;
        state_ = forward ? State::flying : State::flying_back;
        scale.x = forward ? 1 : -1;
        // The tree's depth is 15, so the bird passes in front of it at 13 and behind it at 17.
        depth = forward ? flying_depth : flying_back_depth;
        // Decided on a forward start alone, so a bird told to go down while it is on its way first
        // finishes the crossing, and the return too if needed.
        if (forward && now_go_down && exists<BigNest>()) {
            state_ = State::going_down;
            start_path(Path::straight({position, seat_}), down_speed);
        }
    }

    void sound_wings() {
        const bool on_wing = state_ == State::flying || state_ == State::flying_back || state_ == State::going_down;
        const double target = on_wing && position.x > 0 && position.x < ref_width ? alpha : 0;
        // Comparing with the last target, not with the gain itself, keeps a running 300 ms fade
        // from being started anew on each update.
        if (equal(target, wing_target_)) return;
        wing_target_ = target;
        audio().set_gain(wings_, target, wing_fade);
    }

    State state_ = State::flying;
    Vec2 seat_;
    double wing_target_ = 0;
    SoundHandle wings_;
    Timer set_off_timer_{this, &Bird::set_off};
};

// Picks the class for the kind and creates it at its place for this stage. With entry set, the
// object begins with "action_on".
Ref<TreeDecoration> make(Game& game, const DecorationKind& kind, int stage, bool entry) {
    const Vec2 at = place_at(kind, stage);
    switch (kind.which) {
        case Decoration::flowers: return game.create(flowers_type, at, kind.depth, kind.which, entry);
        case Decoration::clover: return game.create(clover_type, at, kind.depth, kind.which, entry);
        case Decoration::small_nest: return game.create(small_nest_type, at, kind.depth, kind.which, entry);
        case Decoration::butterfly: return game.create<Butterfly>(at, kind.depth, kind.which, entry);
        case Decoration::bird: return game.create<Bird>(at, kind.depth, kind.which, entry);
        case Decoration::big_nest: return game.create<BigNest>(at, kind.depth, kind.which, entry);
        case Decoration::eyes: return game.create<HollowEyes>(at, kind.depth, kind.which, entry);
        case Decoration::owl: return game.create<Owl>(at, kind.depth, kind.which, entry);
        case Decoration::swing: return game.create<Swing>(at, kind.depth, kind.which, entry);
    }
    return {};
}

}  // namespace

// Everything due on the stage is put up as if it had long been there, with no entry animation.
// Stage 7 gets five: flowers, clover, butterfly, bird and big nest.
void lay_out_decorations(Game& game, int stage) {
    for (const DecorationKind& kind : kinds) {
        if (stage >= kind.first_stage && stage <= kind.last_stage) make(game, kind, stage, false);
    }
}

void fade_fastened_decorations(Game& game, int new_stage) {
    game.each<TreeDecoration>([new_stage](TreeDecoration& decoration) {
        const DecorationKind& kind = *decoration.kind;
        // The comparison is strict: on the growth to 7 the nest is only arriving and the bird
        // still flies. From the growth to 8 on, the nest moves, so the bird fades along with it.
        const bool bird_leaves_nest =
            kind.which == Decoration::bird && new_stage > kind_of(Decoration::big_nest).first_stage;
        // On the growth to 9 the eyes, whose last stage is 8, go for good, while the big nest
        // fades just until its new place is ready.
        if (kind.fastened || bird_leaves_nest) decoration.fade_out(new_stage > kind.last_stage);
    });
}

void add_decoration(Game& game, int new_stage) {
    if (const auto brings = stage_at(new_stage).brings) {
        const DecorationKind& kind = kind_of(*brings);
        const auto decoration = make(game, kind, new_stage, kind.arrival == Arrival::entry_animation);
        // Starts the newcomer unseen; the fade_in at the end of this function brings it up with
        // the others.
        if (kind.arrival == Arrival::fading_in) decoration->alpha = 0;
    }
    const bool nest_has_come = new_stage == kind_of(Decoration::big_nest).first_stage;
    // Places change before the fade in starts, so that nothing slides across the tree in view.
    game.each<BigNest>([&](BigNest& nest) { nest.position = place_at(*nest.kind, new_stage); });
    game.each<Owl>([&](Owl& owl) { owl.position = place_at(*owl.kind, new_stage); });
    game.each<Bird>([&](Bird& bird) {
        if (nest_has_come) bird.now_go_down = true;
        bird.settle(bird_seat(new_stage));
    });
    game.each<TreeDecoration>([](TreeDecoration& decoration) { decoration.fade_in(); });
}

}  // namespace tt

/*
 * Runs a rescue room as a repeating round: a plank fades in, is dragged to the gap, and its
 * landing sets off a jump and a slide of the scenery together. LakeRescue keeps the round going;
 * its count of planks laid picks the marker to remove and the length of the slide, and the end of
 * a slide offers the next plank. JumpingNumber keeps a count of its own, which picks its
 * animations and sends it into the bag after the fifth jump.
 */
#include "levels/numbers/lake/lake.h"

#include "core/scenery/animations.h"
#include "core/utilities.h"
#include "core/view/camera.h"
#include "levels/common/drag_piece.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 4 must cross a jungle lake. The child lays a plank in each gap, and the lake slides by as the number jumps.
namespace tt {
namespace {

struct Layer {
    const char* name;
    const char* file;
    Vec2 centre;
    double depth;
};

constexpr Layer layers[] = {
    {"spr_g4_a_bg_0", "sd/g4_a_assets/background.png", {1528, 256}, 20},
    {"spr_g4_a_bg_1", "sd/g4_a_assets/foreground_0.png", {1528, 555}, -3},
    {"spr_g4_a_bg_2", "sd/g4_a_assets/foreground_1.png", {1275, 555}, -2},
    {"spr_g4_a_bg_3", "sd/g4_a_assets/foreground_2.png", {1528, 520}, -1},
};

// Lower depths are drawn in front: the number at 2 passes behind the foreground pieces at -1 to
// -3, while a plank at -4 is dragged over them all.
constexpr double number_depth = 2;
constexpr double gap_marker_depth = 1;
constexpr double plank_depth = -4;

constexpr double lake_width = 3056;
constexpr int max_jumps = 5;
constexpr Vec2 number_place{512, 240};
constexpr Vec2 gap_on_screen{728, 379};
// The fifth gap starts at x = 728 + 4 * 438 = 2480, and four full slides bring it to about 728,
// the one place where a plank can land.
constexpr double gap_spacing = 438;
// Four full slides and the last one carry the bag left by about 4 * 438 + 200 = 1952, to x = 920
// or so.
constexpr BagPlace bag_place{.at = {2872, 391}, .depth = 1};

constexpr Vec2 plank_appears_at{815, 190};
constexpr DragRules plank_rules{.speed = 20, .corner_margin = 10, .banner = DragRules::Banner::bottom};
constexpr double plank_fade_step = 0.05;
constexpr double gap_reach = 100;

constexpr double last_slide = 200;
constexpr double top_slide_speed = 0.06;  // of the whole way, each frame
constexpr double slide_easing = 0.1;      // radians cut from both ends of the sine, so that it starts and arrives

// Frames of a jump.
constexpr double bounces_on_plank = 17;
constexpr double lands_on_island = 35;

// Its skeleton spans the lake: each jump carries it on to the next island, and shows the planks laid so far.
class JumpingNumber : public Actor {
    OBJECT_TYPE(JumpingNumber, Actor, "g4_a_number");

    void on_create() override {
        set_sprite(load_sprite("rm_g4_a_number", "sd/g4_a_assets/jumping_lake_4.json"));
        play("idle1");
    }

    // After the last plank it leaps on into the bag.
    void on_animation_end() override {
        // Jumps 1 to 4 end in an idle on the next island. The end of the fifth starts a sixth, the
        // leap into the bag, and the end of that one tells the scene.
        if (!animation().starts_with("jump")) return;
        if (jumps_ < max_jumps) return wait_on_island();
        if (jumps_ == max_jumps) return leap_into_bag();
        hold_last_frame();
        when_in_bag();
    }

    // The sounds are timed from the start of the jump. The leap into the bag calls jump()
    // directly, so it sets neither timer.
    void cross_gap() {
        jump();
        bounce_timer_.start(bounces_on_plank);
        landing_timer_.start(lands_on_island);
    }

    Callback when_in_bag;

private:
    // The count rises before the name is built: the first call plays "jump1", and its end then
    // plays "idle2".
    void jump() { play("jump" + std::to_string(++jumps_)); }
    void wait_on_island() { play("idle" + std::to_string(jumps_ + 1)); }

    void leap_into_bag() {
        praise();
        play_sound(Sound::number_leaps_into_bag);
        jump();
    }

    int jumps_ = 0;
    Timer bounce_timer_{this, [this] { play_sound(Sound::number_bounces_on_plank); }};
    Timer landing_timer_{this, [this] { play_sound(Sound::number_lands_on_island); }};
};

// Marks a gap until its plank is laid.
class GapMarker : public Actor {
    OBJECT_TYPE(GapMarker, Actor, "g4_a_placeholder");

    void on_create() override { set_sprite(load_sprite("rm_g4_a_placeholder", "sd/g4_a_assets/place.png")); }
};

// A plank. It cannot be taken until it has faded in.
class Plank : public DragPiece {
    OBJECT_TYPE(Plank, DragPiece, "g4_a_slice");

    Plank(Ref<Actor> scene, Callback when_laid)
        : DragPiece(plank_rules), scene_(std::move(scene)), when_laid_(std::move(when_laid)) {
        alpha = 0;
        touch_enabled = false;
    }

    void on_create() override { set_sprite(load_sprite("spr_slice", "sd/g4_a_assets/slice.png")); }

    void on_update() override {
        // Steps of 0.05 take 20 frames to reach 1, and the test below relies on approach()
        // stopping exactly there. Touch is worked out anew at each update, so it also goes off
        // while the plank is landing.
        alpha = approach(alpha, 1, plank_fade_step);
        touch_enabled = alpha == 1 && stage() != Stage::landing;
        Base::on_update();
    }

    bool is_free() const { return one_of(stage(), Stage::resting, Stage::returning); }

private:
    bool may_pick_up() const override { return is_free(); }

    void on_picked_up() override {
        // A plank may be caught on its way back, so that movement has to end first.
        stop_path();
        scene_->stop_hints();
    }

    std::optional<Vec2> landing_place() const override {
        // A drop 60 across and 80 down from the gap is 100 away, which is not less than the reach,
        // and so misses.
        return less(distance(position, gap_on_screen), gap_reach) ? std::optional(gap_on_screen) : std::nullopt;
    }

    void on_dropped(bool hit) override { hit ? play_game_drop_success() : play_game_drop_failure(); }
    void on_returned() override { scene_->idle_hint_timer.start(help_timer); }

    void on_landed() override {
        play_sound(Sound::plank_laid);
        // The scene starts the jump before this piece goes, and the number's own skeleton then
        // shows the plank.
        when_laid_();
        destroy();
    }

    Ref<Actor> scene_;
    Callback when_laid_;
};

class LakeRescue : public RescueScene {
    OBJECT_TYPE(LakeRescue, RescueScene, "g4_a_control");

    LakeRescue() : RescueScene({.number = 4, .reports = false, .pings_completion = false}) {}

    void on_update() override {
        if (!slide_) return;
        slide_lake_by();
        if (at_least(slide_->done, slide_->length)) end_slide();
    }

    void on_idle() override {
        // The timer starts again even when no plank is free, so that hints go on after one that
        // had nothing to show.
        if (plank_ && plank_->is_free()) show_drag_hand({plank_->position, gap_on_screen});
        idle_hint_timer.start(help_timer);
    }

    // A developer tries out places for the bag.
    void on_key(std::string_view key) override {
        if (key == "space") create<Bag>(game().input.finger(0).position, bag_place.depth);
    }

private:
    struct Slide {
        double length = 0;
        double done = 0;
    };

    void start() override {
        play_sound(Sound::jungle, {.loop = true});
        lay_out_lake();
        number_ = create<JumpingNumber>(number_place, number_depth);
        number_->when_in_bag = then([this] { close_bag_after(0); });
        place_bag(bag_place);
        if (game().developer_aids()) let_developer_roam();
        offer_plank();
    }

    // The bag waits on the far shore, and comes into view as the lake slides by.
    void lay_out_lake() {
        for (const Layer& layer : layers) {
            create<Backdrop>(layer.centre, layer.depth, load_sprite(layer.name, layer.file));
        }
        for (int gap = 0; gap < max_jumps; ++gap) {
            gaps_.push_back(create<GapMarker>(gap_on_screen + Vec2{gap * gap_spacing, 0}, gap_marker_depth));
        }
    }

    void let_developer_roam() const {
        const Rect whole_lake{0, fit().view_y, lake_width, fit().view_y2};
        start_camera(game(), screen_centre, {.width = ref_width, .borders = whole_lake});
    }

    void offer_plank() {
        plank_ = create<Plank>(plank_appears_at, plank_depth, this, then(&LakeRescue::cross_gap));
        idle_hint_timer.start(help_timer);
    }

    void cross_gap() {
        // Before it rises, the count is the index of the gap being filled; afterwards it is the
        // number of planks laid. The first plank removes marker 0 and slides 438; the fifth makes
        // the count 5 and slides 200.
        gaps_[planks_laid_++].destroy();
        number_->cross_gap();
        slide_ = Slide{.length = planks_laid_ < max_jumps ? gap_spacing : last_slide};
    }

    void slide_lake_by() {
        // The share already done sets the phase, so the speed swells and dies away. Over 438 units
        // the first step is 438 * 0.06 * sin(0.1), about 2.6, and the fastest about 26.3. From a
        // phase of 0 the step would be 0 and the lake would never start. Steps grow with the
        // length, so long and short slides take equally many frames.
        const double phase = lerp(slide_easing, pi - slide_easing, slide_->done / slide_->length);
        const double step = slide_->length * top_slide_speed * std::sin(phase);
        slide_->done += step;

        // Number, markers and bag must move by the same step as the scenery, or they would drift
        // off their islands.
        const auto shift = [step](Instance& part) { part.position.x -= step; };
        each<Backdrop>(shift);
        each<GapMarker>(shift);
        shift(*number_);
        each<Bag>(shift);
    }

    void end_slide() {
        slide_.reset();
        if (planks_laid_ < max_jumps) offer_plank();
    }

    Ref<JumpingNumber> number_;
    Ref<Plank> plank_;
    std::vector<Ref<GapMarker>> gaps_;
    int planks_laid_ = 0;
    // Set only while the lake moves; the next plank waits until it is cleared.
    std::optional<Slide> slide_;
};

}  // namespace

RoomScript lake_room() { return controlled_by<LakeRescue>(); }

}  // namespace tt

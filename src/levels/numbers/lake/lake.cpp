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

constexpr double number_depth = 2;
constexpr double placeholder_depth = 1;
constexpr double slice_depth = -4;

constexpr double lake_width = 3056;
constexpr int max_jumps = 5;
constexpr Vec2 number_place{512, 240};
constexpr Vec2 gap_on_screen{728, 379};
constexpr double gap_spacing = 438;
constexpr BagPlace bag_place{.at = {2872, 391}, .depth = 1};

constexpr Vec2 slice_spawn_pos{815, 190};
constexpr DragRules slice_rules{.speed = 20, .corner_margin = 10, .banner = DragRules::Banner::bottom};
constexpr double slice_fade_step = 0.05;
constexpr double gap_reach = 100;

constexpr double last_scroll = 200;
constexpr double top_scroll_speed = 0.06;  // of the whole way, each frame
constexpr double scroll_easing = 0.1;      // radians cut from both ends of the sine, so that it starts and arrives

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

    void on_animation_end() override {
        if (!animation().starts_with("jump")) return;
        if (jumps_ < max_jumps) {
            play("idle" + std::to_string(jumps_ + 1));
        } else if (jumps_ == max_jumps) {
            praise();
            play_sound("ll_a_jump_2");
            play_next_jump();
        } else {
            hold_last_frame();
            when_in_bag();
        }
    }

    void cross_gap() {
        play_next_jump();
        bounce_timer_.start(bounces_on_plank);
        landing_timer_.start(lands_on_island);
    }

    Callback when_in_bag;

private:
    void play_next_jump() { play("jump" + std::to_string(++jumps_)); }

    int jumps_ = 0;
    Timer bounce_timer_{this, [this] { play_sound("ll_a_apple"); }};
    Timer landing_timer_{this, [this] { play_sound("ll_a_jump_1"); }};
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
        : DragPiece(slice_rules), scene_(std::move(scene)), when_laid_(std::move(when_laid)) {
        alpha = 0;
        touch_enabled = false;
    }

    void on_create() override { set_sprite(load_sprite("spr_slice", "sd/g4_a_assets/slice.png")); }

    void on_update() override {
        alpha = approach(alpha, 1, slice_fade_step);
        touch_enabled = alpha == 1 && stage() != Stage::landing;
        Base::on_update();
    }

    bool is_free() const { return one_of(stage(), Stage::resting, Stage::returning); }

private:
    bool may_pick_up() const override { return is_free(); }

    void on_picked_up() override {
        stop_path();
        scene_->stop_hints();
    }

    std::optional<Vec2> landing_place() const override {
        return less(distance(position, gap_on_screen), gap_reach) ? std::optional(gap_on_screen) : std::nullopt;
    }

    void on_dropped(bool hit) override { hit ? play_game_drop_success() : play_game_drop_failure(); }
    void on_returned() override { scene_->idle_hint_timer.start(help_timer); }

    void on_landed() override {
        play_sound("ll_a_wood");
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
        if (!scroll_) return;
        scroll_on();
        if (at_least(scroll_->done, scroll_->length)) end_scroll();
    }

    void on_idle() override {
        if (plank_ && plank_->is_free()) show_drag_hand({plank_->position, gap_on_screen});
        idle_hint_timer.start(help_timer);
    }

    // A developer tries out places for the bag.
    void on_key(std::string_view key) override {
        if (key == "space") create<Bag>(game().input.finger(0).position, bag_place.depth);
    }

private:
    struct Scroll {
        double length = 0;
        double done = 0;
    };

    void start() override {
        play_sound("ll_a_jungle", {.loop = true});
        for (const Layer& layer : layers) {
            create<Backdrop>(layer.centre, layer.depth, load_sprite(layer.name, layer.file));
        }
        number_ = create<JumpingNumber>(number_place, number_depth);
        number_->when_in_bag = then([this] { close_bag_after(0); });
        for (int gap = 0; gap < max_jumps; ++gap) {
            gaps_.push_back(create<GapMarker>(gap_on_screen + Vec2{gap * gap_spacing, 0}, placeholder_depth));
        }
        place_bag(bag_place);
        if (game().developer) let_developer_roam();
        offer_plank();
    }

    void let_developer_roam() const {
        const Rect whole_lake{0, fit().view_y, lake_width, fit().view_y2};
        start_camera(game(), screen_centre, {.width = ref_width, .borders = whole_lake});
    }

    void offer_plank() {
        plank_ = create<Plank>(slice_spawn_pos, slice_depth, this, then(&LakeRescue::cross_gap));
        idle_hint_timer.start(help_timer);
    }

    void cross_gap() {
        gaps_[planks_laid_++].destroy();
        number_->cross_gap();
        scroll_ = Scroll{.length = planks_laid_ < max_jumps ? gap_spacing : last_scroll};
    }

    void scroll_on() {
        const double phase = lerp(scroll_easing, pi - scroll_easing, scroll_->done / scroll_->length);
        const double step = scroll_->length * top_scroll_speed * std::sin(phase);
        scroll_->done += step;

        const auto shift = [step](Instance& part) { part.position.x -= step; };
        each<Backdrop>(shift);
        each<GapMarker>(shift);
        shift(*number_);
        each<Bag>(shift);
    }

    void end_scroll() {
        scroll_.reset();
        if (planks_laid_ < max_jumps) offer_plank();
    }

    Ref<JumpingNumber> number_;
    Ref<Plank> plank_;
    std::vector<Ref<GapMarker>> gaps_;
    int planks_laid_ = 0;
    std::optional<Scroll> scroll_;
};

}  // namespace

RoomScript lake_room() { return controlled_by<LakeRescue>(); }

}  // namespace tt

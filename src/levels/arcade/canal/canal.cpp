/*
 * Runs both gardens of the level. A swipe is compared with the heading of the corner that the
 * stone stands on. A match slides the stone to the next plate, and its arrival takes that plate
 * away and allows the next swipe. Once the last plate is gone the stone slides aside, and a chain
 * of callbacks leads from the pond through the trench to the garden, the praise and the next stage
 * or the end. progress_, the stone's number and the catcher's lock must agree: move_stone() raises
 * the first and locks, stone_arrived() raises the second and unlocks.
 */
#include "levels/arcade/canal/canal.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/overlays/fades.h"
#include "core/scenery/animations.h"
#include "core/view/camera.h"
#include "levels/arcade/canal/scenery.h"
#include "levels/arcade/common/screen_catcher.h"

// The child swipes a stone along a trench from corner to corner, until the pond's water runs to the garden and its
// carrots grow. Two gardens, each with a trench of its own.
namespace tt {
namespace {

constexpr int stage_count = 2;
constexpr double background_depth = 20;
constexpr double fence_depth = 17;
constexpr Vec2 fence_place{20, 525};
constexpr double fence_scale = 1.2;
constexpr double stone_depth = 18;
constexpr double stone_scale = 0.95;

constexpr Vec2 carrot_columns{-115, 120};  // the first column's x, and the step to the next
// The columns lie at x -115, 5 and 125, and the rows at y 205, 335 and 465.
constexpr Vec2 carrot_rows{205, 130};
constexpr int carrots_a_side = 3;

constexpr double shortest_swipe = 10;
// A stone slides 15 units a frame for every 100 of its way, within these bounds.
constexpr double stone_speed_per_unit = 0.15;
constexpr double slowest_stone = 7.5;
// Ways of 50 units or less go at the slowest speed, and ways of 200 or more at the fastest.
constexpr double fastest_stone = 30;
constexpr double pause_before_slide = seconds(0.5);
constexpr Vec2 slide_aside{40, 0};
constexpr double slide_speed = 10;

constexpr double tutorial_move_delay = 30;
constexpr double next_frame = 1;
constexpr double camera_easing = 30;
constexpr int pause_after_praise = 10;

// Developers lay out trenches by dragging the stones, which red lines join where they are in line.
constexpr double in_line = 8;
constexpr Ink line_ink{Colour::hex(0xff0000), 1, 3};

// A plate at a corner of the trench, or the loose stone, which shows the number of the plate it must reach next.
// With --developer, once the catcher has gone, the mouse moves it.
class Stone : public Touchable {
    OBJECT_TYPE(Stone, Touchable, "canal_rock");

    Stone(int number, bool loose, Callback when_arrived = {})
        : num(number), moved(loose), when_arrived_(std::move(when_arrived)) {
        depth = stone_depth;
        scale = uniform(stone_scale);
    }
    void on_create() override {
        // Off in normal play, where swipes belong to the catcher and a stone must not be dragged.
        touch_enabled = game().developer_aids();
        show_number();
    }
    // Only the loose stone is given a path, so the plates need no callback.
    void on_path_end() override { when_arrived_(); }
    void on_update() override {
        if (holding_finger != no_finger) position = finger_at;
    }
    void on_draw(Canvas& canvas) override {
        safe_draw_self(canvas);
        draw_outline_box(canvas);
    }

    void show_number() { set_sprite(slot("spr_plate_" + std::to_string(num))); }

    // Fixed for a plate, but raised by one at each arrival for the loose stone.
    int num;
    // Tells the loose stone from the plates. loose_stone() takes the first that has it set, so
    // only one may be laid.
    const bool moved;

private:
    Callback when_arrived_;
};

// Passes on the two ends of a swipe and nothing between them, so the finger's route does not
// matter.
class SwipeCatcher : public ScreenCatcher {
    OBJECT_TYPE(SwipeCatcher, ScreenCatcher, "canal_swipe_control");

    SwipeCatcher(Ref<LevelController> level, std::function<void(Vec2, Vec2)> on_swipe)
        : ScreenCatcher(std::move(level)), on_swipe_(std::move(on_swipe)) {}

private:
    void on_finger_down() override { start_ = finger_at; }
    void on_finger_up() override { on_swipe_(start_, finger_at); }

    std::function<void(Vec2, Vec2)> on_swipe_;
    Vec2 start_;
};

class Canal : public LevelController {
    OBJECT_TYPE(Canal, LevelController, "canal_control");

    Canal()
        : LevelController({.name = "canal",
                           .family = Family::numbers,
                           .reports_run_count = true,
                           .reports_entry = false,
                           .ambient = Streamed::sunny_meadow,
                           .ambient_gain = 1,
                           .restarts_on_space = false}) {}

    // Each stage's steps are reported under its number; the frame's own report of leaving is not.
    void report(EventWords words) const override {
        // In stage 2 a report of "match_success_4_1" goes out as "enter_2" followed by
        // "match_success_4_1".
        if (words.size() != 1 || words.front().text != "to_map")
            words.insert(words.begin(), fmt::format("enter_{}", stage_));
        LevelController::report(std::move(words));
    }

    void on_idle() override {
        const auto stone = loose_stone();
        // The loose stone and the plate it must reach carry the same number. Once the last plate
        // is gone there is no match, and no hand is shown.
        const auto plate = stone ? plate_numbered(stone->num) : Ref<Stone>{};
        if (stone && plate) show_swipe_hand(stone->position, plate->position);
        arm_hint();
    }

    void on_draw(Canvas& canvas) override {
        if (!game().developer_aids()) return;
        const auto stones = all<Stone>();
        for (std::size_t a = 0; a < stones.size(); ++a) {
            // Starts past a, so that each pair is joined once and no stone is joined to itself.
            for (std::size_t b = a + 1; b < stones.size(); ++b) {
                const Vec2 gap = absolute(stones[a]->position - stones[b]->position);
                if (gap.x < in_line || gap.y < in_line) canvas.line(stones[a]->position, stones[b]->position, line_ink);
            }
        }
    }

    // Keypad 1 frees the stones for the mouse, and writes where they lie as a layout.
    void on_key(std::string_view key) override {
        LevelController::on_key(key);
        if (key != "keypad 1") return;
        stop_hints();
        // The catcher would take the touches meant for the stones. It may be missing from here on,
        // so code that can run later has to test catcher_ first.
        catcher_.destroy();
        log_debug(game(), fmt::format("num : {}", layout_->number));
        log_debug(game(), "[ ");
        const auto stones = all<Stone>();
        for (auto stone = stones.rbegin(); stone != stones.rend(); ++stone) {
            log_debug(game(), fmt::format("[{}, {}],", (*stone)->position.x, (*stone)->position.y));
        }
        log_debug(game(), "]");
    }

private:
    void start() override { begin_stage(); }

    void begin_stage() {
        ending_ = false;
        progress_ = 0;
        // Raised before the stage's first report, since report() puts it in front of the words.
        ++stage_;
        snapshot_fade(game());
        bring_camera_home();
        build_scenery_once();
        if (!catcher_) {
            catcher_ =
                create<SwipeCatcher>(screen_centre, {}, this, [this](Vec2 from, Vec2 to) { judge_swipe(from, to); });
        }
        catcher_->touch_enabled = true;
        // The last move of the stage before left the catcher locked.
        lock_catcher(false);

        // Layouts are numbered from one, the table from zero.
        layout_ = &trench_layouts.at(draw_layout() - 1);
        garden_->reset(layout_->inlet);
        destroy_all<Carrot>();
        for (int column = 0; column < carrots_a_side; ++column) {
            for (int row = 0; row < carrots_a_side; ++row) {
                create<Carrot>({carrot_columns.x + carrot_columns.y * column, carrot_rows.x + carrot_rows.y * row}, {},
                               0, then(&Canal::garden_grown));
            }
        }
        pond_->reset(layout_->outlet);
        squirrel_->stand_by(layout_->inlet);
        trench_->dig(layout_->number);
        lay_stones();

        report({fmt::format("enter_{}", layout_->number)});
        if (stage_ == 1) {
            catcher_->begin_tutorial();
            report({"tutorial_start"});
            play_voices({"g_moat_1", "g_moat_2"}, then(&Canal::demonstrate));
        } else {
            arm_hint();
        }
        log_debug(game(), fmt::format("stage started : {}; chosen canal : {}", stage_, layout_->number));
    }

    int draw_layout() {
        // Each draw takes a layout out, so none comes twice until all five have been used, and the
        // two stages of a run get different trenches.
        if (layouts_left_.empty()) layouts_left_ = {1, 2, 3, 4, 5};
        const auto drawn = layouts_left_.begin() + random().between(0, static_cast<int>(layouts_left_.size()) - 1);
        // Copied before the erase, which makes the iterator invalid.
        const int layout = *drawn;
        layouts_left_.erase(drawn);
        return layout;
    }

    void build_scenery_once() {
        // The garden stands for all the scenery: once it exists, later stages reset these same
        // actors instead of making new ones.
        if (garden_) return;
        const auto background = create<Backdrop>({}, background_depth, slot("spr_canal_bg"));
        background_width_ = background->size().x;
        // Puts the right edge at ref_width, so that the part wider than the screen reaches out to
        // the left, where the camera pans later.
        background->position = {ref_width - background_width_ / 2, screen_centre.y};
        create<Backdrop>(fence_place, fence_depth, slot("spr_fence"))->scale = uniform(fence_scale);
        garden_ = create<Garden>({10, 316});
        pond_ = create<Pond>();
        pond_->when_trench_reached = then(&Canal::fill_trench);
        squirrel_ = create<CanalSquirrel>({250, 245});
        trench_ = create<Trench>();
    }

    void lay_stones() {
        destroy_all<Stone>();
        const auto& corners = layout_->waypoints;
        // With five corners the loose stone starts on the first as number 1, and plates 1 to 4 lie
        // on the others in order.
        create<Stone>(corners.front().at, {}, 1, true, then(&Canal::stone_arrived));
        for (int i = 1; i < static_cast<int>(corners.size()); ++i) create<Stone>(corners[i].at, {}, i, false);
        log_debug(game(), fmt::format("waypoints : {}", corners.size()));
    }

    void demonstrate() {
        play_voice("g_moat_3", then(&Canal::arm_hint));
        // The hand shows the swipe on the next frame, and the stone makes the move by itself some
        // 30 frames in.
        idle_hint_timer.start(next_frame);
        tutorial_timer_.start(tutorial_move_delay);
    }

    // The stone unlocks the catcher when it lands, so that no swipe can move it on in flight.
    void make_tutorial_move() {
        if (catcher_) catcher_->finish_tutorial();
        move_stone();
    }

    void judge_swipe(Vec2 from, Vec2 to) {
        // A swipe under 10 units is taken as a slip: it sounds like a failure but is not reported
        // as one.
        if (less(distance(from, to), shortest_swipe)) {
            arm_hint();
            return play_game_drop_failure();
        }
        const Heading wanted = layout_->waypoints.at(progress_).heading;
        if (heading_of_swipe(from, to) == wanted) {
            stop_hints();
            arm_hint();
            move_stone();
        } else if (wanted == Heading::end) {
            // Nothing is left to swipe at the last corner, so a swipe there is no failure and
            // calls for no further hint.
            stop_hints();
        } else {
            arm_hint();
            // The same number that move_stone() reports for this move, as that raises progress_
            // before it reports.
            report({fmt::format("match_fail_{}_{}", layout_->number, progress_ + 1)});
            play_game_drop_failure();
        }
    }

    void move_stone() {
        lock_catcher(true);
        // Raised as the stone sets off, not as it lands, so in flight it already names the corner
        // ahead. The bound keeps it a valid index for judge_swipe().
        progress_ = std::min(progress_ + 1, static_cast<int>(layout_->waypoints.size()) - 1);
        const auto stone = loose_stone();
        const auto plate = plate_numbered(progress_);
        if (!stone || !plate) return;
        const double way = distance(stone->position, plate->position);
        stone->follow_smooth_path(std::clamp(way * stone_speed_per_unit, slowest_stone, fastest_stone),
                                  {plate->position});
        log_debug(game(), fmt::format("rock : {} move", stone->num));
        play_drop_success();
        report({fmt::format("match_success_{}_{}", layout_->number, progress_)});
    }

    // Runs at each plate and once more after the slide aside. With five corners, the stone turns
    // from 4 to 5 at the fourth plate and is then the only one left, so the slide is started. When
    // that ends no plate 5 is found, and the water is let out.
    void stone_arrived() {
        const auto stone = loose_stone();
        if (auto plate = plate_numbered(stone->num)) {
            plate.destroy();
            ++stone->num;
            stone->show_number();
            if (count<Stone>() == 1) {
                slide_timer_.start(pause_before_slide);
            } else {
                lock_catcher(false);
                arm_hint();
            }
        } else {
            lock_catcher(true);
            release_water();
            stone->destroy();
        }
    }

    void slide_stone_aside() {
        if (const auto stone = loose_stone()) stone->follow_smooth_path(slide_speed, {stone->position + slide_aside});
    }

    void release_water() {
        pond_->release_water();
        squirrel_->dance(false);
    }

    void fill_trench() {
        // The first callback pans to the garden and the second waters it. The squirrel's second
        // dance waits until the watering is done.
        trench_->fill(then(&Canal::pan_to_garden),
                      then([this] { garden_->water(then([this] { squirrel_->dance(true); })); }));
    }

    void pan_to_garden() {
        if (!camera_) {
            const Rect borders{ref_width - background_width_, fit().view_y, ref_width, fit().view_y2};
            camera_ = start_camera(game(), screen_centre, {.borders = borders});
        }
        // Brings the view's left edge to the background's. With a border at -300 and a view 1000
        // wide the target is 200, and the view spans -300 to 700.
        camera_->target.x = camera_->borders.left + camera_->current_width / 2;
        camera_->closing_share = camera_easing;
    }

    // The next garden starts where the first did, and stays there.
    void bring_camera_home() {
        if (!camera_) return;
        // Position and target are set together, or the camera would ease back towards the garden.
        // The view is then set from the new position, before the widgets are placed by it.
        camera_->position.x = camera_->target.x = screen_centre.x;
        game().view = Rect::around(camera_->position, camera_->current_size());
        hold_widgets_on_screen(game());
    }

    void garden_grown() {
        // Every one of the nine carrots has this callback, but only the first call may go on to
        // the praise, or the next stage would begin several times.
        if (std::exchange(ending_, true)) return;
        praise(then(&Canal::next_stage_or_end), pause_after_praise);
    }

    void next_stage_or_end() { stage_ == stage_count ? finish() : begin_stage(); }

    // The catcher is gone only once a developer has taken the stones.
    void lock_catcher(bool locked) {
        if (catcher_) catcher_->locked = locked;
    }

    void arm_hint() {
        // No hint is due while the stone slides or the water runs, as a swipe could not move
        // anything then.
        if (catcher_ && !catcher_->locked) idle_hint_timer.start(help_timer);
    }

    // Empty from the end of the slide aside until the next stage lays its stones, so a caller that
    // a timer may run then has to test the result.
    Ref<Stone> loose_stone() const {
        for (const auto& stone : all<Stone>()) {
            if (stone->moved) return stone;
        }
        return {};
    }

    Ref<Stone> plate_numbered(int number) const {
        for (const auto& stone : all<Stone>()) {
            if (!stone->moved && stone->num == number) return stone;
        }
        return {};
    }

    int stage_ = 0;
    int progress_ = 0;  // the corner that the loose stone stands on
    bool ending_ = false;
    std::vector<int> layouts_left_;
    // Points into trench_layouts and is not owned. Each stage sets it before anything is laid out.
    const TrenchLayout* layout_ = nullptr;
    double background_width_ = 0;
    Ref<SwipeCatcher> catcher_;
    Ref<Garden> garden_;
    Ref<Pond> pond_;
    Ref<CanalSquirrel> squirrel_;
    Ref<Trench> trench_;
    Ref<Camera> camera_;
    Timer tutorial_timer_{this, &Canal::make_tutorial_move};
    Timer slide_timer_{this, &Canal::slide_stone_aside};
};

}  // namespace

RoomScript canal_room() { return controlled_by<Canal>(); }

}  // namespace tt

#include "levels/counting/hidden_sum/hidden_sum.h"

#include <array>

#include "core/scenery/animations.h"
#include "levels/common/drag_piece.h"
#include "levels/counting/common/number_figure.h"
#include "levels/counting/common/pop_in.h"
#include "levels/counting/common/sign_row.h"
#include "levels/counting/common/task_level.h"

// Two addends hang on their signs, and the sum hides with two wrong numbers behind a door and two leaves. The child
// pulls the sum out and drags it onto the empty sign.
namespace tt {
namespace {

constexpr Task sums[] = {{1, 2, 3}, {1, 1, 2}, {2, 1, 3}, {2, 2, 4}, {3, 1, 4}, {1, 3, 4},
                         {2, 3, 5}, {4, 1, 5}, {3, 3, 6}, {4, 2, 6}, {5, 2, 7}, {3, 4, 7},
                         {6, 2, 8}, {4, 4, 8}, {5, 4, 9}, {7, 2, 9}, {8, 2, 10}};
static_assert(adds_up(sums));

constexpr int smallest_candidate = 0;
constexpr int largest_candidate = 10;
constexpr Vec2 door_place{110, 400};
constexpr std::array<Vec2, 3> hiding_places{door_place, Vec2{915, 100}, Vec2{960, 370}};
constexpr Vec2 goal{805, 205};
constexpr Vec2 hint_target{805, 200};
constexpr double reach = 120;

constexpr double backdrop_depth = 10;
constexpr double backdrop_scale = 0.5;
constexpr double decor_depth = -2;  // in front of a resting candidate, behind a held one
constexpr double number_depth = -1;
constexpr double held_number_depth = -3;
constexpr double handle_depth = -2;
constexpr double number_size = 0.4;
constexpr double handle_scale = 1.5;
constexpr double flight_speed = 15;
constexpr double corner_margin = 15;

constexpr double first_hint = seconds(7);
constexpr double task_hint = seconds(9);
constexpr double later_hint = seconds(8);
constexpr double time_to_admire = seconds(3);

const TypeName<Backdrop> backdrop_name{"mg_11_background"};
const TypeName<HangingSign> sign_name{"mg_11_sign"};

class HiddenNumber : public NumberFigure {
    OBJECT_TYPE(HiddenNumber, NumberFigure, "mg_11_number");

    explicit HiddenNumber(int value) : NumberFigure(value, number_size) { touch_enabled = true; }
};

// The invisible grip by which a candidate is pulled out. Its number follows it.
class CandidateHandle : public DragPiece {
    OBJECT_TYPE(CandidateHandle, DragPiece, "mg_11_template");

    struct Hooks {
        std::function<void(CandidateHandle&)> on_drop;
        std::function<void(CandidateHandle&)> on_arrival;
    };

    CandidateHandle(Ref<HiddenNumber> number, bool is_sum, Hooks hooks)
        : DragPiece(
              {.speed = flight_speed, .keeps_grip = false, .corner_margin = corner_margin, .one_at_a_time = false}),
          number_(std::move(number)),
          is_sum_(is_sum),
          hooks_(std::move(hooks)) {}

    void on_create() override {
        set_sprite(picture(Picture::square_mask));
        scale = uniform(handle_scale);
    }
    void on_update() override {
        pop_.update(scale);
        Base::on_update();
    }
    void on_end_update() override {
        if (number_) number_->position = position;
    }

    bool is_sum() const { return is_sum_; }
    bool near_goal() const { return distance(position, goal) < reach; }
    const Ref<HiddenNumber>& number() const { return number_; }

private:
    std::optional<Vec2> landing_place() const override {
        if (is_sum_ && near_goal()) return goal;
        return {};
    }
    void on_picked_up() override {
        play_sound(start_position == door_place ? SoundSource(Streamed::door_opens) : Streamed::leaves_rustle);
        number_->depth = held_number_depth;
    }
    void on_dropped(bool /*hit*/) override { hooks_.on_drop(*this); }
    void on_landed() override { arrive(); }
    void on_returned() override { arrive(); }
    void arrive() {
        number_->depth = number_depth;
        hooks_.on_arrival(*this);
    }

    Ref<HiddenNumber> number_;
    bool is_sum_;
    Hooks hooks_;
    PopIn pop_{handle_scale};
};

class HiddenSum : public TaskLevel {
    OBJECT_TYPE(HiddenSum, TaskLevel, "mg_11_control");

    HiddenSum() : TaskLevel({.name = "level_11_leaves", .ambient = Streamed::sunny_meadow}) {}

    void on_idle() override {
        each<CandidateHandle>([this](CandidateHandle& handle) {
            if (handle.is_sum()) show_drag_hand({handle.position, hint_target});
        });
        idle_hint_timer.start(later_hint);
    }

private:
    void start() override {
        depth = decor_depth;
        deal_tasks(sums, FirstTask::drawn);
        create(backdrop_name, screen_centre, backdrop_depth, slot("spr_background"))->scale = uniform(backdrop_scale);
        left_ = show_addend(SumPlace::left, task().count_left);
        right_ = show_addend(SumPlace::right, task().count_right);
        signs_ = create<SignRow>({}, decor_depth, sign_name);
        open_task();
        each<CandidateHandle>([](CandidateHandle& handle) { handle.touch_enabled = false; });
        play_voices({"cg_continue", "gv_3"}, then(&HiddenSum::end_intro));
    }

    Ref<HiddenNumber> show_addend(SumPlace place, int value) {
        const Ref<HiddenNumber> number = create<HiddenNumber>(number_place(place), number_depth, value);
        number->fade_in();
        return number;
    }

    void end_intro() {
        each<CandidateHandle>([](CandidateHandle& handle) { handle.touch_enabled = true; });
        play_voice("gg_putinplace_" + std::to_string(task().sum));
        idle_hint_timer.start(first_hint);
    }

    void open_task() {
        report({"task_show_" + std::to_string(task_number())});
        idle_hint_timer.start(task_hint);
        hide_candidates();
    }

    // The sum and two wrong numbers, each behind a place of its own.
    void hide_candidates() {
        std::vector<int> others;
        for (int value = smallest_candidate; value <= largest_candidate; ++value) {
            if (value != task().count_left && value != task().count_right && value != task().sum)
                others.push_back(value);
        }
        random().shuffle(others);
        std::array<Vec2, 3> places = hiding_places;
        random().shuffle(places);
        const std::array<int, 3> values{task().sum, others[0], others[1]};
        for (std::size_t i = 0; i < places.size(); ++i) {
            const Ref<HiddenNumber> number = create<HiddenNumber>(places[i], number_depth, values[i]);
            number->fade_in();
            create<CandidateHandle>(
                places[i], handle_depth, number, i == 0,
                CandidateHandle::Hooks{.on_drop = [this](CandidateHandle& handle) { dropped(handle); },
                                       .on_arrival = [this](CandidateHandle& handle) { arrived(handle); }});
        }
    }

    void dropped(CandidateHandle& handle) {
        stop_hints();
        if (!handle.near_goal() || !handle.is_sum()) {
            if (handle.near_goal()) ++wrong_drops_;
            play_game_drop_failure();
            return;
        }
        report({"solve_right_" + std::to_string(task_number()), "attempt_" + std::to_string(wrong_drops_ + 1)});
        play_game_drop_success();
        each<CandidateHandle>([](CandidateHandle& each_handle) { each_handle.touch_enabled = false; });
    }

    void arrived(CandidateHandle& handle) {
        idle_hint_timer.start(later_hint);
        if (handle.stage() != DragPiece::Stage::placed) return;
        wrong_drops_ = 0;
        stop_hints();
        handle.number()->celebrate();
        praise();
        passage_timer_.start(time_to_admire);
    }

    void next_task() {
        std::vector<Ref<NumberFigure>> candidates;
        each<CandidateHandle>([&](CandidateHandle& handle) { candidates.emplace_back(handle.number()); });
        destroy_all<CandidateHandle>();
        if (!TaskLevel::next_task()) {
            finish();
            return;
        }
        signs_->change_task(candidates, {left_, right_}, then(&HiddenSum::refill_addends));
        open_task();
    }

    void refill_addends() {
        for (const auto& [number, value] : {std::pair{left_, task().count_left}, {right_, task().count_right}}) {
            number->show(value);
            number->fade_in();
        }
    }

    Ref<HiddenNumber> left_;
    Ref<HiddenNumber> right_;
    Ref<SignRow> signs_;
    int wrong_drops_ = 0;
    Timer passage_timer_{this, &HiddenSum::next_task};
};

}  // namespace

RoomScript hidden_sum_room() { return controlled_by<HiddenSum>(); }

}  // namespace tt

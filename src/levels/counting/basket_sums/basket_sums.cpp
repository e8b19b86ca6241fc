#include "levels/counting/basket_sums/basket_sums.h"

#include "core/scenery/animations.h"
#include "engine/world/named_type.h"
#include "levels/counting/basket_sums/mushroom_basket.h"
#include "levels/counting/common/hanging_sign.h"
#include "levels/counting/common/number_figure.h"
#include "levels/counting/common/task_level.h"

// Mushrooms hide in three baskets. The child taps the first two to see the addends, and the third shows their sum.
namespace tt {
namespace {

constexpr Task sums[] = {{1, 2, 3}, {1, 1, 2}, {2, 1, 3}, {2, 2, 4}, {3, 1, 4}, {1, 4, 5}, {3, 2, 5},
                         {3, 3, 6}, {5, 1, 6}, {4, 3, 7}, {5, 2, 7}, {4, 4, 8}, {6, 2, 8}};
static_assert(adds_up(sums));

constexpr double backdrop_depth = 10;
constexpr double backdrop_scale = 0.502;
constexpr double basket_y = 420;
constexpr double sign_y = 145;
constexpr double number_y = 150;
constexpr double number_depth = -1;
constexpr double number_scale = 0.4;
constexpr Vec2 plus_place{425, 150};
constexpr Vec2 equals_place{715, 160};
constexpr double symbol_scale = 0.7;

constexpr double first_hint = seconds(5);
constexpr double later_hint = seconds(8);
constexpr double hint_repeat = seconds(7);
constexpr double time_to_think = seconds(3);
constexpr double time_to_read = seconds(3);
constexpr int pause_after_praise = 15;

std::string addend_voice(int count) { return "cg_4_" + std::to_string(count + 1); }
std::string sum_voice(int count) { return "cg_4_" + std::to_string(count + 7); }

NAMED_TYPE(mg_10_background, Backdrop);
NAMED_TYPE(mg_10_sign, hanging_sign);

class mg_10_number : public NumberFigure {
    OBJECT_TYPE(mg_10_number, NumberFigure);

    explicit mg_10_number(int count) : NumberFigure(count, number_scale) { touch_enabled = true; }
};

class mg_10_control : public TaskLevel {
    OBJECT_TYPE(mg_10_control, TaskLevel);

    mg_10_control() : TaskLevel({.name = "level_10_mushrooms", .ambient = "co2_fon"}) {}

    void on_idle() override {
        const auto& next = left_->is_open() ? right_ : left_;
        if (!next->is_open()) show_tap_hand(next->position);
        idle_hint_timer.start(hint_repeat);
    }

    void on_draw(Canvas& canvas) override {
        if (left_->is_open()) canvas.draw(slot("spr_plus"), plus_place, {.scale = uniform(symbol_scale)});
        if (right_->is_open()) canvas.draw(slot("spr_equal"), equals_place, {.scale = uniform(symbol_scale)});
    }

private:
    void start() override {
        deal_tasks(sums, FirstTask::top_row);
        create<mg_10_background>(screen_centre, backdrop_depth, slot("spr_background"))->scale =
            uniform(backdrop_scale);
        left_ = build_place(SumPlace::left, 300, {304, 15});
        right_ = build_place(SumPlace::right, 570, {570, 15});
        sum_ = build_place(SumPlace::equal, 850, {852, 15});
        left_->when_tapped = then([this] { show_addend(*left_, task().count_left); });
        right_->when_tapped = then([this] { show_addend(*right_, task().count_right); });
        play_voices({"cg_4_1", "cg_4_8"}, then([this] { open_task(first_hint); }));
    }

    Ref<mg_10_basket> build_place(SumPlace place, double x, Vec2 rope_point) {
        create<mg_10_sign>({x, sign_y}, {}, place, rope_point);
        const auto basket = create<mg_10_basket>({x, basket_y});
        basket->touch_enabled = place == SumPlace::equal;
        return basket;
    }

    void open_task(double hint_delay) {
        each<mg_10_basket>([](mg_10_basket& basket) { basket.touch_enabled = true; });
        idle_hint_timer.start(hint_delay);
    }

    void show_addend(mg_10_basket& basket, int count) {
        const bool second = left_->is_open() || right_->is_open();
        report({"basket_" + std::to_string(lvl()), second ? "tap_2" : "tap_1"});
        stop_hints();
        second ? sum_timer_.start(time_to_think) : idle_hint_timer.start(later_hint);
        play_sound("co10_tap");
        play_voice(addend_voice(count));
        reveal(basket, count);
    }

    void show_sum() {
        reveal(*sum_, task().summ);
        play_voice(sum_voice(task().summ));
        play_sound("co10_tap");
        fade_timer_.start(time_to_read);
    }

    void reveal(mg_10_basket& basket, int count) {
        basket.show(count);
        create<mg_10_number>({basket.position.x, number_y}, number_depth, count)->fade_in();
    }

    // They are gone in the same frame, and the first to say so takes the others with it.
    void fade_numbers() {
        each<mg_10_number>([this](mg_10_number& number) { number.fade_out(then(&mg_10_control::clear_task)); });
    }

    void clear_task() {
        destroy_all<mg_10_number>();
        each<mg_10_basket>([](mg_10_basket& basket) { basket.close(); });
        each<hanging_sign>([](hanging_sign& sign) { sign.swing(); });
        if (next_task()) {
            play_sound("co10_signboard");
            find<hanging_sign>()->when_at_rest = then(&mg_10_control::offer_next_task);
        } else {
            find<hanging_sign>()->when_at_rest = {};
            praise(then(&mg_10_control::finish), pause_after_praise);
        }
    }

    void offer_next_task() {
        report({"basket_show_" + std::to_string(lvl())});
        open_task(later_hint);
    }

    Ref<mg_10_basket> left_;
    Ref<mg_10_basket> right_;
    Ref<mg_10_basket> sum_;
    Timer sum_timer_{this, &mg_10_control::show_sum};
    Timer fade_timer_{this, &mg_10_control::fade_numbers};
};

}  // namespace

RoomScript basket_sums_room() { return controlled_by<mg_10_control>(); }

}  // namespace tt

#include "levels/counting/basket_sums/basket_sums.h"

#include "core/scenery/animations.h"
#include "core/touch/touch.h"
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
constexpr double symbol_scale = 0.7;

constexpr double first_hint = seconds(5);
constexpr double later_hint = seconds(8);
constexpr double hint_repeat = seconds(7);
constexpr double time_to_think = seconds(3);
constexpr double time_to_read = seconds(3);
constexpr int pause_after_praise = 15;

std::string addend_voice(int count) { return "cg_4_" + std::to_string(count + 1); }
std::string sum_voice(int count) { return "cg_4_" + std::to_string(count + 7); }

class mg_10_basket : public mtObj {
    OBJECT_TYPE(mg_10_basket, mtObj);

    void on_create() override {
        safe_sprite_index(slot("spr_basket"));
        scale = uniform(0.9);
    }

    void on_press() override { when_tapped(); }

    void on_update() override { lift_ = is_open() ? approach(lift_, full_lift, lift_step) : 0; }

    void on_draw(Canvas& canvas) override {
        canvas.draw(slot("spr_basket_shadow"), position + shadow_offset, {.scale = scale});
        canvas.draw(slot("spr_basket_back"), position, {.scale = scale});
        for (int i = mushrooms - 1; i >= 0; --i) {  // the upper rows stand behind
            canvas.draw(slot("spr_mushroom"), position + spots[i] - Vec2{0, lift_}, {.scale = uniform(0.5)});
        }
        safe_draw_self(canvas);
    }

    bool is_open() const { return mushrooms > 0; }

    int mushrooms = 0;  // in sight
    Callback when_tapped;

private:
    static constexpr Vec2 spots[] = {{-25, 0},   {15, 0},   {-70, 0},  {65, 0},     {-70, -60},
                                     {-25, -60}, {15, -60}, {65, -60}, {-25, -100}, {15, -100}};
    static constexpr Vec2 shadow_offset{0, 50};
    static constexpr double full_lift = 40;
    static constexpr double lift_step = 5;

    double lift_ = 0;
};

class mg_10_number : public NumberFigure {
    OBJECT_TYPE(mg_10_number, NumberFigure);

    explicit mg_10_number(int count) : NumberFigure(count, number_scale) {}
};

class mg_10_control : public TaskLevel {
    OBJECT_TYPE(mg_10_control, TaskLevel);

    mg_10_control() : TaskLevel({.name = "level_10_mushrooms", .ambient = "co2_fon"}) {}

    void on_idle() override {
        const auto& next = left_->is_open() ? right_ : left_;
        if (!next->is_open()) show_click_hand(next->position);
        idle_hint_timer.start(hint_repeat);
    }

    void on_draw(Canvas& canvas) override {
        if (left_->is_open()) canvas.draw(slot("spr_plus"), {425, 150}, {.scale = uniform(symbol_scale)});
        if (right_->is_open()) canvas.draw(slot("spr_equal"), {715, 160}, {.scale = uniform(symbol_scale)});
    }

private:
    void start() override {
        deal_tasks(sums, FirstTask::top_row);
        create<g_background>(screen_centre, backdrop_depth, slot("spr_background"))->scale = uniform(backdrop_scale);
        left_ = build_place(SumPlace::left, 300, {304, 15});
        right_ = build_place(SumPlace::right, 570, {570, 15});
        sum_ = build_place(SumPlace::equal, 850, {852, 15});
        left_->when_tapped = then([this] { show_addend(*left_, task().count_left); });
        right_->when_tapped = then([this] { show_addend(*right_, task().count_right); });
        sndPlay_m({"cg_4_1", "cg_4_8"}, then([this] { open_task(first_hint); }));
    }

    Ref<mg_10_basket> build_place(SumPlace place, double x, Vec2 rope_point) {
        create<hanging_sign>({x, sign_y}, {}, place, rope_point);
        const auto basket = create<mg_10_basket>({x, basket_y});
        basket->mt_enable = false;
        return basket;
    }

    void open_task(double hint_delay) {
        left_->mt_enable = right_->mt_enable = true;
        idle_hint_timer.start(hint_delay);
    }

    void show_addend(mg_10_basket& basket, int count) {
        basket.mt_enable = false;
        reveal(basket, count);
        sndPlay(addend_voice(count));
        stop_hand();
        const bool both = left_->is_open() && right_->is_open();
        report({"basket_" + std::to_string(lvl()), both ? "tap_2" : "tap_1"});
        both ? sum_timer_.start(time_to_think) : idle_hint_timer.start(later_hint);
    }

    void show_sum() {
        reveal(*sum_, task().summ);
        sndPlay(sum_voice(task().summ));
        fade_timer_.start(time_to_read);
    }

    void reveal(mg_10_basket& basket, int count) {
        snd("co10_tap");
        basket.mushrooms = count;
        create<mg_10_number>({basket.position.x, number_y}, number_depth, count)->fade_in();
    }

    // They are gone in the same frame, and the first to say so takes the others with it.
    void fade_numbers() {
        each<mg_10_number>([this](mg_10_number& number) { number.fade_out(then(&mg_10_control::clear_task)); });
    }

    void clear_task() {
        destroy_all<mg_10_number>();
        each<mg_10_basket>([](mg_10_basket& basket) { basket.mushrooms = 0; });
        each<hanging_sign>([](hanging_sign& sign) { sign.swing(); });
        if (next_task()) {
            snd("co10_signboard");
            find<hanging_sign>()->when_at_rest = then(&mg_10_control::offer_next_task);
        } else {
            find<hanging_sign>()->when_at_rest = {};
            randomInsp(then(&mg_10_control::finish), pause_after_praise);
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

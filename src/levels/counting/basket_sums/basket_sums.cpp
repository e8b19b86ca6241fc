/*
 * Runs the level as a chain of callbacks and timers around the baskets. A tap on each addend's
 * basket opens it, the second tap starts the timer that opens the sum, and a further timer fades
 * the numbers, closes the baskets and swings the signs. When the signs are at rest the next task
 * opens, until none is left and praise leads out. How far the tapping has got is not stored apart:
 * it is read from which baskets are open.
 */
#include "levels/counting/basket_sums/basket_sums.h"

#include "core/scenery/animations.h"
#include "levels/counting/basket_sums/mushroom_basket.h"
#include "levels/counting/common/hanging_sign.h"
#include "levels/counting/common/number_figure.h"
#include "levels/counting/common/task_level.h"

// Mushrooms hide in three baskets. The child taps the first two to see the addends, and the third shows their sum.
namespace tt {
namespace {

// The third number is the sum of the first two. Addends go up to 6 and sums up to 8, which bounds
// both the voices below and the mushrooms a basket must hold.
constexpr Task sums[] = {{1, 2, 3}, {1, 1, 2}, {2, 1, 3}, {2, 2, 4}, {3, 1, 4}, {1, 4, 5}, {3, 2, 5},
                         {3, 3, 6}, {5, 1, 6}, {4, 3, 7}, {5, 2, 7}, {4, 4, 8}, {6, 2, 8}};
static_assert(adds_up(sums));

constexpr double backdrop_depth = 10;
constexpr double backdrop_scale = 0.502;
// Where a basket and its sign stand, and where the sign's rope is drawn.
struct Place {
    double x;
    Vec2 rope;
};
constexpr Place left_place{300, {304, 15}};
constexpr Place right_place{570, {570, 15}};
constexpr Place sum_place{850, {852, 15}};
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

// Addends of 1 to 6 use cg_4_2 to cg_4_7, which lie between the two opening lines, cg_4_1 and
// cg_4_8.
std::string addend_voice(int count) { return "cg_4_" + std::to_string(count + 1); }
// Sums of 2 to 8 use cg_4_9 to cg_4_15, so a larger sum in the table needs a further recording.
std::string sum_voice(int count) { return "cg_4_" + std::to_string(count + 7); }

const TypeName<Backdrop> backdrop_name{"mg_10_background"};
const TypeName<HangingSign> sign_name{"mg_10_sign"};

class BasketNumber : public NumberFigure {
    OBJECT_TYPE(BasketNumber, NumberFigure, "mg_10_number");

    explicit BasketNumber(int count) : NumberFigure(count, number_scale) { touch_enabled = true; }
};

class BasketSums : public TaskLevel {
    OBJECT_TYPE(BasketSums, TaskLevel, "mg_10_control");

    BasketSums() : TaskLevel({.name = "level_10_mushrooms", .ambient = Sound::forest}) {}

    void on_idle() override {
        // The hand points to the left basket until it is open and then to the right one. With both
        // open it stays away.
        const auto& next = left_->is_open() ? right_ : left_;
        if (!next->is_open()) show_tap_hand(next->position);
        idle_hint_timer.start(hint_repeat);
    }

    void on_draw(Canvas& canvas) override {
        // Each symbol belongs to one basket, not to the order of taps: if the right basket is
        // opened first, the equals sign comes before the plus.
        if (left_->is_open()) canvas.draw(slot("spr_plus"), plus_place, {.scale = uniform(symbol_scale)});
        if (right_->is_open()) canvas.draw(slot("spr_equal"), equals_place, {.scale = uniform(symbol_scale)});
    }

private:
    void start() override {
        deal_tasks(sums, FirstTask::top_row);
        create(backdrop_name, screen_centre, backdrop_depth, slot("spr_background"))->scale = uniform(backdrop_scale);
        left_ = build_place(SumPlace::left, left_place);
        right_ = build_place(SumPlace::right, right_place);
        sum_ = build_place(SumPlace::equal, sum_place);
        // The task is looked up at the tap, not here, so these callbacks serve each later task
        // too.
        left_->when_tapped = then([this] { show_addend(*left_, task().count_left); });
        right_->when_tapped = then([this] { show_addend(*right_, task().count_right); });
        play_voices({"cg_4_1", "cg_4_8"}, then([this] { open_task(first_hint); }));
    }

    Ref<MushroomBasket> build_place(SumPlace place, const Place& where) {
        create(sign_name, {where.x, sign_y}, {}, place, where.rope);
        const auto basket = create<MushroomBasket>({where.x, basket_y});
        // The addends' baskets stay closed to touch until the opening voices end and `open_task`
        // enables them.
        basket->touch_enabled = place == SumPlace::equal;
        return basket;
    }

    void open_task(double hint_delay) {
        each<MushroomBasket>([](MushroomBasket& basket) { basket.touch_enabled = true; });
        idle_hint_timer.start(hint_delay);
    }

    void show_addend(MushroomBasket& basket, int count) {
        // Asked before `reveal` opens this basket, so at the first tap both still count as closed.
        // An open basket ignores presses, so a second tap means that both addends are known.
        const bool second = left_->is_open() || right_->is_open();
        report({"basket_" + std::to_string(task_number()), second ? "tap_2" : "tap_1"});
        stop_hints();
        // After the first tap a hint for the other basket is due; after the second the sum follows
        // by itself.
        second ? sum_timer_.start(time_to_think) : idle_hint_timer.start(later_hint);
        play_sound(Sound::basket_opens);
        play_voice(addend_voice(count));
        reveal(basket, count);
    }

    void show_sum() {
        reveal(*sum_, task().sum);
        play_voice(sum_voice(task().sum));
        play_sound(Sound::basket_opens);
        fade_timer_.start(time_to_read);
    }

    void reveal(MushroomBasket& basket, int count) {
        basket.show(count);
        create<BasketNumber>({basket.position.x, number_y}, number_depth, count)->fade_in();
    }

    // They are gone in the same frame, and the first to say so takes the others with it.
    void fade_numbers() {
        each<BasketNumber>([this](BasketNumber& number) { number.fade_out(then(&BasketSums::clear_task)); });
    }

    void clear_task() {
        destroy_all<BasketNumber>();
        each<MushroomBasket>([](MushroomBasket& basket) { basket.close(); });
        each<HangingSign>([](HangingSign& sign) { sign.swing(); });
        if (next_task()) {
            play_sound(Sound::signs_swing);
            // Only the sign found here carries the callback, so the swing of all the signs offers
            // the next task once.
            find<HangingSign>()->when_at_rest = then(&BasketSums::offer_next_task);
        } else {
            // The callback from an earlier task is still set, and would offer a task again during
            // the praise.
            find<HangingSign>()->when_at_rest = {};
            praise(then(&BasketSums::finish), pause_after_praise);
        }
    }

    void offer_next_task() {
        report({"basket_show_" + std::to_string(task_number())});
        open_task(later_hint);
    }

    Ref<MushroomBasket> left_;
    Ref<MushroomBasket> right_;
    Ref<MushroomBasket> sum_;
    Timer sum_timer_{this, &BasketSums::show_sum};
    Timer fade_timer_{this, &BasketSums::fade_numbers};
};

}  // namespace

RoomScript basket_sums_room() { return controlled_by<BasketSums>(); }

}  // namespace tt

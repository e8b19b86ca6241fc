/*
 * Has the child tap both addends of a sum, one at a time; each pours its seeds and then flies to
 * its place under a bag. SeedLevel sets out the characters, and `locked_` refuses taps until the
 * intro has been spoken. `answer_tapped` takes a number off `untapped`, and `flight_started`
 * counts the flights: the second one brings the praise and starts the timer for the next task. The
 * bags, the signs and the number for the total stay for the whole level, and only the value of
 * that number changes.
 */
#include "core/scenery/animations.h"
#include "levels/counting/common/sway.h"
#include "levels/counting/seeds/seed_level.h"
#include "levels/counting/seeds/seeds.h"

// Under three swaying seed bags: two numbers pour their seeds into the jar and fly up into the sum, one after the
// other.
namespace tt {
namespace {

// Rows read left, right, sum, wrong: {4, 2, 6, 5} shows 6 as the total, wants 4 and 2, and offers
// 5 as the wrong choice.
constexpr Task sums[] = {{2, 3, 5, 4}, {2, 2, 4, 3}, {4, 2, 6, 5},  {3, 3, 6, 2},  {5, 2, 7, 3},  {4, 3, 7, 6},
                         {6, 2, 8, 3}, {5, 3, 8, 4}, {4, 4, 8, 2},  {7, 2, 9, 5},  {6, 3, 9, 2},  {5, 4, 9, 3},
                         {4, 5, 9, 7}, {7, 2, 9, 4}, {8, 2, 10, 3}, {7, 3, 10, 4}, {6, 4, 10, 5}, {5, 5, 10, 9}};
static_assert(adds_up(sums) && wrong_is_wrong(sums));

constexpr double backdrop_depth = 10;
constexpr double backdrop_scale = 0.502;
constexpr double bag_depth = 1;  // behind the numbers of the sum
constexpr double bag_size = 1.1;
constexpr double bag_y = 125;
struct Bag {
    double x;
    double amplitude;
};
// The bags hang a little to the left of the three places of the sum, at x 176, 480 and 790, and
// swing wider from left to right.
constexpr std::array<Bag, 3> bags{{{155, 1}, {455, 1.2}, {765, 1.5}}};
constexpr double front_depth = -1;
// Raised by 10 for its larger glass, so that a wide screen still shows its foot.
constexpr Vec2 jar_place{790, 440};
// At 0.3 its glass is 80 units wide and ten countable seeds cannot lie in one row of it; at this size they can.
constexpr double jar_size = 0.45;
constexpr Vec2 sum_place{790, 190};
constexpr double number_size = 0.34;
constexpr Vec2 plus_place{325, 160};
constexpr Vec2 equals_place{635, 160};
constexpr double sign_size = 0.4;

constexpr double first_hint = seconds(5);
constexpr double later_hint = seconds(8);
constexpr double next_task_delay = seconds(5);

const TypeName<Backdrop> backdrop_name{"mg_16_background"};
const TypeName<SeedJar> jar_name{"mg_16_bottle"};
const TypeName<SumNumber> number_name{"mg_16_number"};
const TypeName<WalkingNumber> character_name{"mg_16_cone_numb"};
const TypeName<FallingSeed> seed_name{"mg_16_seed"};

// A bag of seeds that hangs over a place of the sum and sways. It starts with half a swing.
class SwayingBag : public Actor {
    OBJECT_TYPE(SwayingBag, Actor, "mg_16_bag");

    explicit SwayingBag(double amplitude) : sway_(amplitude, 0) {}
    void on_create() override {
        set_sprite(slot("spr_bag"));
        scale = uniform(bag_size);
    }
    void on_update() override { sway_.update(); }
    // The sway draws the bag in place of the usual sprite drawing, so `on_update` must keep it
    // moving.
    void on_draw(Canvas& canvas) override { sway_.draw(canvas, *this); }

private:
    Sway sway_;
};

// The layers are 116 units wide, which gives each seed of a sum of ten 11.6 units. The spout lies
// 4 units left of their middle, so seeds fall almost straight down.
SeedLevelSetup swaying_bags_setup() {
    return {.level = {.name = "level_16_cone", .ambient = Streamed::squirrels_home},
            .character = {.pictures = "anim_num_",
                          .size = 0.6,
                          .size_in_sum = number_size,
                          .jar_spot = {720, 415},
                          .busy_speed = 1.5,
                          .spout = {786, 380},
                          .flies_via = Vec2{590, 300}},
            .seeds = {.middle_x = 790, .spread_left = -58, .spread_right = 58, .base_y = 490},
            .spots = {{{200, 415}, {390, 415}, {565, 415}}},
            .character_name = &character_name,
            .seed_name = &seed_name};
}

class SwayingBags : public SeedLevel {
    OBJECT_TYPE(SwayingBags, SeedLevel, "mg_16_control");

    SwayingBags() : SeedLevel(swaying_bags_setup()) {}

    void on_idle() override {
        // Both numbers are on their way or in place, so there is nothing to point at. `show_task`
        // starts the timer again.
        if (untapped.empty()) return;
        show_tap_hand(untapped.front()->position);
        // Seeds from earlier tasks stay in the jar, so the shorter wait applies only in the first
        // task, before anything has been poured.
        idle_hint_timer.start(task_number() == 1 && !exists<FallingSeed>() ? first_hint : later_hint);
    }

    void on_draw(Canvas& canvas) override {
        canvas.draw(slot("spr_plus"), plus_place, {.scale = uniform(sign_size)});
        canvas.draw(slot("spr_equal"), equals_place, {.scale = uniform(sign_size)});
    }

    // One number at a time: a tap is refused while another character is still busy, which keeps
    // the order of taps and flights in step.
    bool takes_tap_on(const WalkingNumber& /*number*/) const override { return !locked_ && !any_busy(); }

    void answer_tapped(WalkingNumber& number) override {
        // Must come before the test below, which asks whether any right number is left.
        forget_tapped(number);
        // After the first tap one number remains and `flights_` is 0, so touch stays on. The
        // second tap empties the list and ends touch for the task, for the wrong number as well.
        if (untapped.empty() || flights_ + 1 >= 2) set_touch(false);
        // `flights_` rises only at take-off, later than the tap, so the two taps report tap_1 and
        // tap_2.
        report({"task_" + std::to_string(task_number()), "tap_" + std::to_string(flights_ + 1)});
    }

    void flight_started(WalkingNumber& /*number*/) override {
        // The first flight only counts; the task goes on with the other number.
        if (++flights_ < 2) return;
        // Must be back at 0 before the next task, because nothing else resets it.
        flights_ = 0;
        praise();
        // Counted from the second take-off, so the 5 seconds have to cover that flight as well:
        // the characters are destroyed when they end.
        next_task_timer.start(next_task_delay);
    }

    void landed(WalkingNumber& /*number*/) override {
        // After the first landing the wait for a hint begins anew. After the second the list is
        // empty, and no hand should appear before the next task.
        if (!untapped.empty()) idle_hint_timer.start(later_hint);
    }

private:
    TaskTable table() const override { return sums; }
    FirstTask first_task() const override { return FirstTask::top_row; }

    Ref<SeedJar> build_scene() override {
        // If the slot holds no picture, the room goes without a backdrop object.
        if (const SpriteRef backdrop = slot("spr_background_1"))
            create(backdrop_name, screen_centre, backdrop_depth, backdrop)->scale = uniform(backdrop_scale);
        for (const Bag& bag : bags) create<SwayingBag>({bag.x, bag_y}, bag_depth, bag.amplitude);
        // Created here and not in `show_task`, since one object serves all tasks. `task()` can be
        // read already, because the tasks are dealt before the scene is built.
        sum_ = create(number_name, sum_place, front_depth, "anim_num_", task().sum, number_size);
        return create(jar_name, jar_place, front_depth, jar_size);
    }

    void begin() override {
        play_voice("cg_5_7", then([this] {
                       // Opens the taps and starts the hints together, so the hand never points at
                       // a number that would refuse the tap.
                       locked_ = false;
                       idle_hint_timer.start(first_hint);
                   }),
                   {.pause = 5});
    }

    // The first two bags hang over these places. The wrong number is given the second one too.
    Vec2 place_in_sum(Role role) const override { return role == Role::left ? Vec2{176, 190} : Vec2{480, 190}; }

    void show_task() override {
        // Swaps the picture on the existing number, so this level needs no `clear_task`. In the
        // first task it sets the same value again.
        sum_->show(task().sum);
        if (task_number() > 1) idle_hint_timer.start(later_hint);
    }

    bool locked_ = true;  // until the squirrel has said what to do
    // Flights begun in this task: 0 before the first take-off, 1 until the second.
    int flights_ = 0;
    Ref<SumNumber> sum_;
};

}  // namespace

RoomScript swaying_bags_room() { return controlled_by<SwayingBags>(); }

}  // namespace tt

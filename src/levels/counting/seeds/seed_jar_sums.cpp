/*
 * Lets the child tap two numbers in either order, one at a time, and then shows them as a finished
 * sum. Each tap takes a number off `untapped`, and the end of each pour raises `poured_`. The
 * second pour starts two timers at once: the shorter one runs `reveal`, which fades the jar and
 * its seeds and brings up the sum, and the longer one moves to the next task. `clear_task` then
 * hides the signs, and `show_task` brings the jar and seeds back.
 */
#include "core/scenery/animations.h"
#include "levels/counting/seeds/seed_level.h"
#include "levels/counting/seeds/seeds.h"

// Two numbers pour their seeds into a jar. The jar fades, the numbers come back beside the sum and read as a sum.
namespace tt {
namespace {

// Rows read left, right, sum, wrong: in {4, 2, 6, 3} the 4 and the 2 pour, and the 3 stands among
// them as the wrong choice.
constexpr Task sums[] = {{2, 3, 5, 4},  {2, 2, 4, 3},  {2, 2, 4, 5},  {4, 2, 6, 3},  {3, 3, 6, 2}, {2, 4, 6, 5},
                         {5, 2, 7, 3},  {4, 3, 7, 2},  {3, 4, 7, 6},  {6, 2, 8, 4},  {5, 3, 8, 2}, {4, 4, 8, 3},
                         {4, 4, 8, 3},  {7, 2, 9, 3},  {6, 3, 9, 4},  {5, 4, 9, 2},  {4, 5, 9, 6}, {4, 5, 9, 6},
                         {8, 2, 10, 4}, {7, 3, 10, 5}, {6, 4, 10, 3}, {5, 5, 10, 2}, {5, 5, 10, 4}};
// The wrong number must differ from both addends and from the sum, or a right-looking number would
// count as wrong.
static_assert(adds_up(sums) && wrong_is_wrong(sums));

constexpr double backdrop_depth = 10;
constexpr double jar_depth = -1;
constexpr Vec2 jar_place{750, 360};
constexpr double jar_size = 0.45;
constexpr Vec2 sum_place{870, 260};
constexpr double number_size = 0.8;
constexpr double row_y = 260;
constexpr Vec2 plus_place{350, 256};
constexpr Vec2 equals_place{685, 260};
constexpr double sign_size = 0.9;
constexpr double sign_fade_step = 0.025;
// Of the three spots the lowest on the screen lies in front, and all lie behind the jar. A number on its way to the
// jar keeps in front of those that stand, so that it never walks behind one.
constexpr std::array<std::pair<double, double>, 3> depth_by_row{{{260, 3}, {320, 2}, {350, 1}}};

constexpr double first_hint = seconds(5);
constexpr double later_hint = seconds(8);
// Both delays start with the end of the second pour, so the finished sum stands for about 3
// seconds. This one must stay the shorter, or the reveal would meet the next task's characters.
constexpr double reveal_delay = seconds(1);
constexpr double next_task_delay = seconds(4);

const TypeName<Backdrop> backdrop_name{"mg_15_background"};
const TypeName<SeedJar> jar_name{"mg_15_bottle"};
const TypeName<SumNumber> sum_name{"mg_15_number"};
const TypeName<WalkingNumber> number_name{"mg_15_cone_numb"};
const TypeName<FallingSeed> seed_name{"mg_15_seed"};

SeedLevelSetup seed_jar_sums_setup() {
    return {.level = {.name = "level_15_cone", .ambient = Streamed::squirrels_home},
            .character = {.pictures = "anim_num_",
                          .size = number_size,
                          .size_in_sum = number_size,
                          .jar_spot = {650, 300},
                          .busy_speed = 1.5,
                          .spout = {740, 260}},
            .seeds = {.middle_x = 745, .spread_left = -52, .spread_right = 60, .base_y = 420, .fade = true},
            .spots = {{{120, 320}, {310, 260}, {485, 350}}},
            .character_name = &number_name,
            .seed_name = &seed_name};
}

class SeedJarSums : public SeedLevel {
    OBJECT_TYPE(SeedJarSums, SeedLevel, "mg_15_control");

    SeedJarSums() : SeedLevel(seed_jar_sums_setup()) {}

    void on_idle() override {
        // No restart is needed here: with both numbers tapped, the next hint belongs to the next
        // task, and `show_task` starts it.
        if (untapped.empty()) return;
        // The left number comes first. Once it is tapped, the hand moves on to the right one.
        show_tap_hand(untapped.front()->position);
        idle_hint_timer.start(task_number() == 1 && !exists<FallingSeed>() ? first_hint : later_hint);
    }

    void on_update() override {
        if (signs_shown_) signs_alpha_ = approach(signs_alpha_, 1, sign_fade_step);
        for (const auto& number : characters()) {
            // A busy number keeps the depth it was given for its walk; setting it by row here
            // would undo that.
            if (number->fading_in() || number->is_busy()) continue;
            for (const auto& [y, behind_jar] : depth_by_row) {
                // An exact comparison works because the rows repeat the y values of the setup's
                // spots, so a spot moved there must be moved in the table too. At y 350 the depth
                // becomes -1 + 1 = 0, at 260 it becomes 2. The numbers in the finished sum also
                // stand at 260.
                if (number->position.y == y) number->depth = jar_depth + behind_jar;
            }
        }
    }

    void on_draw(Canvas& canvas) override {
        if (!signs_shown_) return;
        const Look look{.scale = uniform(sign_size), .alpha = signs_alpha_};
        canvas.draw(slot("spr_plus"), plus_place, look);
        canvas.draw(slot("spr_equal"), equals_place, look);
    }

    // The characters have touch on during the intro, so it is `locked_` that refuses early taps.
    // Refusing while one is busy keeps the pours apart, on which the count in `answer_tapped`
    // relies.
    bool takes_tap_on(const WalkingNumber& /*number*/) const override { return !locked_ && !any_busy(); }

    void answer_tapped(WalkingNumber& number) override {
        forget_tapped(number);
        // `poured_` still counts only finished pours, so the two taps of a task report tap_1 and
        // tap_2.
        report({"task_" + std::to_string(task_number()), "tap_" + std::to_string(poured_ + 1)});
    }

    void poured(WalkingNumber& number) override {
        number.play("idle");
        // Replaces the base class's jump: the number fades here and reappears in the sum at the
        // reveal.
        number.fade_into_sum();
        // `answer_tapped` has already removed this number, so an empty list means that both are
        // done.
        untapped.empty() ? set_touch(false) : idle_hint_timer.start(later_hint);
        if (++poured_ < 2) return;
        // Reset here, as `clear_task` leaves it alone.
        poured_ = 0;
        reveal_timer_.start(reveal_delay);
        next_task_timer.start(next_task_delay);
    }

private:
    TaskTable table() const override { return sums; }
    FirstTask first_task() const override { return FirstTask::top_row; }

    Ref<SeedJar> build_scene() override {
        create(backdrop_name, screen_centre, backdrop_depth, slot("spr_background"));
        return create(jar_name, jar_place, jar_depth, jar_size);
    }

    void begin() override {
        play_voices({"cg_5_6", "cg_5_7"}, then([this] {
                        locked_ = false;
                        idle_hint_timer.start(first_hint);
                    }));
    }

    // Left of the plus at 350, or between it and the equals sign at 685. The wrong number gets the
    // second place as well but fades away instead of using it.
    Vec2 place_in_sum(Role role) const override { return {role == Role::left ? 190.0 : 520.0, row_y}; }

    void show_task() override {
        // The last reveal faded out the jar and the seeds of all earlier tasks. In the first task
        // nothing has faded yet, and the hint waits for the voice.
        if (task_number() > 1) {
            jar().fade_in();
            each<FallingSeed>([](FallingSeed& seed) { seed.fade_in(); });
            idle_hint_timer.start(later_hint);
        }
        sum_ = create(sum_name, sum_place, jar_depth, "anim_num_", task().sum, number_size);
        sum_->fade_in();
    }

    void clear_task() override {
        sum_.destroy();
        signs_shown_ = false;
        // Back to zero so that the signs fade in afresh at the next reveal.
        signs_alpha_ = 0;
    }

    void reveal() {
        signs_shown_ = true;
        jar().fade_out();
        // The poured seeds are objects of their own, not drawn by the jar, so they must be faded
        // along with it.
        each<FallingSeed>([](FallingSeed& seed) { seed.fade_out(); });
        for (const auto& number : characters()) number->is_wrong() ? number->fade_away() : number->show_in_sum();
        praise();
    }

    bool locked_ = true;  // until the squirrel has said what to do
    int poured_ = 0;
    bool signs_shown_ = false;
    double signs_alpha_ = 0;
    Ref<SumNumber> sum_;
    Timer reveal_timer_{this, &SeedJarSums::reveal};
};

}  // namespace

RoomScript seed_jar_sums_room() { return controlled_by<SeedJarSums>(); }

}  // namespace tt

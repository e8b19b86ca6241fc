/*
 * Shows a subtraction with its middle number missing and three robots to choose from. SeedLevel
 * deals the rows of `differences` and sets out the cast; touch stays off until the intro has been
 * spoken. A tap on the right robot turns touch off again, its flight starts the timer for the next
 * task, and its landing brings the praise. The jar holds its own seeds from the start, and nothing
 * pours: the setup names no seed type, so `drop_seed`, which dereferences that name, must not be
 * called in this level.
 */
#include "core/scenery/animations.h"
#include "levels/counting/seeds/seed_level.h"
#include "levels/counting/seeds/seeds.h"

// a - ? = c: the right robot takes one seed out of the jar and flies up onto the question mark.
namespace tt {
namespace {

// Rows read minuend, subtrahend, difference, so the field `sum` holds the difference here: {13, 7,
// 6} shows 13 - ? = 6 and wants 7. The answers must stay within 2 to 10, the range from which the
// wrong numbers are drawn.
constexpr Task differences[] = {{10, 4, 6},  {12, 6, 6},  {13, 7, 6},  {15, 9, 6},  {11, 3, 8},  {14, 5, 9},
                                {13, 3, 10}, {14, 4, 10}, {16, 6, 10}, {18, 8, 10}, {15, 4, 11}, {17, 6, 11},
                                {19, 7, 12}, {16, 3, 13}, {20, 7, 13}, {19, 5, 14}, {20, 5, 15}};

// Passes a table only if each row subtracts correctly, as 15 - 9 = 6 does, and there are enough
// rows to fill a level.
constexpr bool takes_away(TaskTable table) {
    for (const Task& task : table) {
        if (task.count_left - task.count_right != task.sum) return false;
    }
    return table.size() >= tasks_in_level;
}
// Evaluated while compiling, so a mistyped row stops the build instead of reaching a child.
static_assert(takes_away(differences));

constexpr double backdrop_depth = 10;
constexpr double backdrop_width = 1.002;  // so that no seam shows at the edges
constexpr double front_depth = -1;
constexpr Vec2 jar_place{820, 414};
constexpr double jar_size = 0.3;
// In the order in which the robots take them.
const std::vector<SeedJar::Seed> seeds_in_jar{
    {{838, 410}, 228}, {{816, 421}, 120}, {{797, 423}, 80}, {{835, 439}, 90}, {{800, 447}, 0}};
constexpr Vec2 minuend_place{180, 130};
constexpr Vec2 difference_place{850, 130};
constexpr double number_size = 0.5;
constexpr Vec2 minus_place{375, 135};
constexpr Vec2 question_place{526, 130};
constexpr Vec2 equals_place{665, 127};

constexpr double first_hint = seconds(5);
constexpr double early_hint = seconds(6);
constexpr double later_hint = seconds(8);
constexpr double next_task_delay = seconds(5);

const TypeName<Backdrop> backdrop_name{"mg_18_background"};
const TypeName<SeedJar> jar_name{"mg_18_bottle"};
const TypeName<SumNumber> number_name{"mg_18_number"};
const TypeName<WalkingNumber> robot_name{"mg_18_cone_numb"};

SeedLevelSetup missing_subtrahend_setup() {
    return {.level = {.name = "level_18_picture", .ambient = Streamed::squirrels_home},
            .character = {.pictures = "anim_rob_num_",
                          .robot = true,
                          .jar_spot = {764, 390},
                          .flies_via = Vec2{700, 300},
                          .mark = "spr_ask",
                          .mark_at = question_place},
            .spots = {{{305, 380}, {505, 380}, {705, 380}}},
            .character_name = &robot_name};
}

class MissingSubtrahend : public SeedLevel {
    OBJECT_TYPE(MissingSubtrahend, SeedLevel, "mg_18_control");

    MissingSubtrahend() : SeedLevel(missing_subtrahend_setup()) {}

    void on_idle() override {
        for (const auto& robot : characters()) {
            if (!robot->is_wrong()) show_tap_hand(robot->position);
        }
        // The jar starts with five seeds and loses one when a robot takes it, so a full count
        // means that no robot has reached it yet. Until then the hint returns after 6 seconds,
        // otherwise after 8.
        const bool untouched = task_number() == 1 && jar().kept_seeds() == std::ssize(seeds_in_jar);
        idle_hint_timer.start(untouched ? early_hint : later_hint);
    }

    void on_draw(Canvas& canvas) override {
        canvas.draw(slot("spr_minus"), minus_place);
        canvas.draw(slot("spr_equal"), equals_place);
    }

    void answer_tapped(WalkingNumber& /*robot*/) override {
        // The robots of the next task are created touchable, so this needs no counterpart outside
        // the intro.
        set_touch(false);
        report({"task_" + std::to_string(task_number()), "tap_success"});
    }
    void flight_started(WalkingNumber& /*robot*/) override { next_task_timer.start(next_task_delay); }
    void landed(WalkingNumber& /*robot*/) override { praise(); }

private:
    TaskTable table() const override { return differences; }
    // Goes together with `set_touch(true)` in `begin`: without that call the first three robots
    // would never take a tap.
    bool touchable_during_intro() const override { return false; }

    Ref<SeedJar> build_scene() override {
        create(backdrop_name, screen_centre, backdrop_depth, slot("spr_background"))->scale.x = backdrop_width;
        // These five seeds serve the whole level, as nothing refills the jar. Once it is empty,
        // `give_seed` does nothing.
        return create(jar_name, jar_place, front_depth, jar_size, seeds_in_jar);
    }

    void begin() override {
        play_voices({"cg_5_9", "cg_5_10"}, then([this] {
                        set_touch(true);
                        idle_hint_timer.start(first_hint);
                    }));
    }

    Cast cast() const override {
        // Only the answer is ruled out. For {13, 7, 6} the wrong robots come from 2 to 6 and 8 to
        // 10, so the difference 6 may stand among them.
        const auto [first, second] = two_wrong_numbers(random(), {task().count_right});
        return {{Role::right, task().count_right}, {Role::wrong, first}, {Role::wrong, second}};
    }

    // The same point as the setup's `mark_at`, so the robot lands on the question mark. The wrong
    // robots are given it too, as `set_out_task` asks for each role.
    Vec2 place_in_sum(Role /*role*/) const override { return question_place; }

    void show_task() override {
        // The 10 is drawn twice as large as the other numbers.
        const auto size = [](int value) { return value == 10 ? number_size / 2 : number_size; };
        // For {16, 6, 10} the 16 gets size 0.5 and the 10 gets 0.25.
        create(number_name, minuend_place, front_depth, "spr_num_", task().count_left, size(task().count_left));
        create(number_name, difference_place, front_depth, "spr_num_", task().sum, size(task().sum));
        if (task_number() > 1) idle_hint_timer.start(later_hint);
    }

    // Runs before the next row is taken, and after the last task too, so both fixed numbers are
    // gone when the level finishes.
    void clear_task() override { destroy_all<SumNumber>(); }
};

}  // namespace

RoomScript missing_subtrahend_room() { return controlled_by<MissingSubtrahend>(); }

}  // namespace tt

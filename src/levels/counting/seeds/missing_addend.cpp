/*
 * Sets three numbers before a jar and waits for a tap on the one that completes the sum. SeedLevel
 * deals a row of `sums`, has the scene built once, and calls back here for each task's cast and
 * fixed numbers. A tap on the answer turns touch off, the pouring ends in the base class's jump
 * into the sum, and the flight starts the timer for the next task. Seeds stay in the jar from task
 * to task, while the numbers of the sum are replaced.
 */
#include "core/scenery/animations.h"
#include "levels/counting/seeds/seed_level.h"
#include "levels/counting/seeds/seeds.h"

// ? + b = c: the missing number pours its seeds into the jar and flies up into the question mark's place.
namespace tt {
namespace {

// Rows read left, right, sum, and the left number is the missing one: {5, 3, 8} shows ? + 3 = 8
// and wants 5. They name no wrong number, since `cast` draws two.
constexpr Task sums[] = {{2, 2, 4}, {2, 2, 4}, {2, 3, 5}, {2, 3, 5}, {3, 2, 5}, {3, 3, 6},
                         {3, 3, 6}, {4, 2, 6}, {3, 4, 7}, {4, 3, 7}, {5, 2, 7}, {5, 3, 8},
                         {5, 3, 8}, {4, 4, 8}, {6, 2, 8}, {5, 4, 9}, {7, 2, 9}};
static_assert(adds_up(sums));

constexpr double backdrop_depth = 10;
constexpr double backdrop_width = 1.002;  // so that no seam shows at the edges
constexpr double jar_depth = 1;           // behind its seeds, which lie at the depth of the characters
constexpr Vec2 jar_place{820, 430};
constexpr double jar_size = 0.45;  // its glass holds a row of seven countable seeds
constexpr Vec2 garland_place{536, 500};
constexpr double front_depth = -1;
constexpr Vec2 given_place{506, 155};
constexpr Vec2 sum_place{765, 155};
constexpr double number_size = 0.34;
constexpr Vec2 plus_place{377, 155};
constexpr Vec2 equals_place{640, 147};

// The first wait counts from the end of the voice, the other two from the previous hint or the
// start of a task.
constexpr double first_hint = seconds(5);
constexpr double early_hint = seconds(6);
constexpr double later_hint = seconds(8);
constexpr double next_task_delay = seconds(5);

const TypeName<Backdrop> backdrop_name{"mg_17_background"};
const TypeName<Backdrop> garland_name{"mg_17_garland"};
const TypeName<SeedJar> jar_name{"mg_17_bottle"};
const TypeName<SumNumber> number_name{"mg_17_number"};
const TypeName<WalkingNumber> character_name{"mg_17_cone_numb"};
const TypeName<FallingSeed> seed_name{"mg_17_seed"};

SeedLevelSetup missing_addend_setup() {
    return {.level = {.name = "level_17_window", .ambient = Streamed::quiet_room},
            .character = {.pictures = "anim_num_",
                          .size = 0.5,
                          .size_in_sum = number_size,
                          .jar_spot = {764, 400},
                          .busy_speed = 1.5,
                          .spout = {818, 380},
                          .flies_via = Vec2{590, 300},
                          .mark = "spr_question",
                          .mark_at = {252, 152},
                          .mark_fades = true},
            // Right of the number that pours, which stands before the left of the glass.
            .seeds = {.middle_x = 818, .spread_left = -22, .spread_right = 55, .base_y = 470},
            .spots = {{{305, 386}, {505, 386}, {705, 386}}},
            .character_name = &character_name,
            .seed_name = &seed_name};
}

class MissingAddend : public SeedLevel {
    OBJECT_TYPE(MissingAddend, SeedLevel, "mg_17_control");

    MissingAddend() : SeedLevel(missing_addend_setup()) {}

    // Only on the answer, and only while it waits on its spot.
    void on_idle() override {
        for (const auto& number : characters()) {
            if (!number->is_wrong() && number->position.x == number->start_position.x) show_tap_hand(number->position);
        }
        // Restarted even when no hand was shown, so hints go on: every 6 seconds in the first task
        // until a seed exists, every 8 after that.
        idle_hint_timer.start(task_number() == 1 && !exists<FallingSeed>() ? early_hint : later_hint);
    }

    void on_draw(Canvas& canvas) override {
        canvas.draw(slot("spr_plus"), plus_place);
        canvas.draw(slot("spr_equal"), equals_place);
    }

    void answer_tapped(WalkingNumber& /*number*/) override {
        // Covers all three characters, so no second tap can start another pour. Nothing turns it
        // on again, because the next task creates new characters that are touchable.
        set_touch(false);
        report({"task_" + std::to_string(task_number()), "tap_success"});
    }
    // The 5 seconds run from take-off and must outlast the flight and the praise, because the next
    // task begins by destroying the characters.
    void flight_started(WalkingNumber& /*number*/) override { next_task_timer.start(next_task_delay); }
    void landed(WalkingNumber& /*number*/) override { praise(); }

private:
    TaskTable table() const override { return sums; }

    Ref<SeedJar> build_scene() override {
        create(backdrop_name, screen_centre, backdrop_depth, slot("spr_background"), slot("spr_background_back"))
            ->scale.x = backdrop_width;
        create(garland_name, garland_place, front_depth, slot("garland"));
        const auto jar = create(jar_name, jar_place, jar_depth, jar_size);
        jar->touch_enabled = false;  // it stands behind the characters, and hides none of them
        return jar;
    }

    void begin() override {
        // The numbers can be tapped while the voice still speaks. If the answer has already left
        // its spot when the timer starts, the position test in `on_idle` keeps the hand away.
        play_voice("cg_5_6", then([this] { idle_hint_timer.start(first_hint); }), {.pause = 5});
    }

    Cast cast() const override {
        // For {5, 3, 8} both 5 and 3 are ruled out, so the wrong ones come from 2, 4, 6, 7, 8, 9
        // and 10. The sum itself may be among them.
        const auto [first, second] = two_wrong_numbers(random(), {task().count_left, task().count_right});
        return {{Role::left, task().count_left}, {Role::wrong, first}, {Role::wrong, second}};
    }

    Vec2 place_in_sum(Role /*role*/) const override { return {250, 150}; }
    // Only the left number pours. For {5, 3, 8} five seeds share the 77 units of the layer, 15.4
    // each; counting the whole sum would crowd them into its left part.
    int seeds_in_task() const override { return task().count_left; }

    void show_task() override {
        create(number_name, given_place, front_depth, "spr_num_", task().count_right, number_size);
        create(number_name, sum_place, front_depth, "spr_num_", task().sum, number_size);
        // The first task's hint waits for the voice in `begin`.
        if (task_number() > 1) idle_hint_timer.start(later_hint);
    }

    void clear_task() override { destroy_all<SumNumber>(); }
};

}  // namespace

RoomScript missing_addend_room() { return controlled_by<MissingAddend>(); }

}  // namespace tt

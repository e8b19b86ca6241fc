/*
 * Sets up a room where the sizes of two mushrooms are compared, not their counts. The setup
 * gathers pictures, places, voice lines and rules for the shared garden level, and names two
 * functions that supply the crops. The second is handed the first crops, so that it can avoid
 * their kind.
 */
#include "levels/counting/mushrooms/mushrooms.h"

#include <fmt/core.h>

#include "levels/counting/common/comparison.h"

// Two mushrooms of one kind, a tall and a short, as a garden for `Comparison`: the tall one is picked first.
namespace tt {
namespace {

const GardenNames mushroom_names{4, "mushroom"};

constexpr int kinds = 5;
constexpr double tall = 0.6;
constexpr double short_one = 0.4;

constexpr std::array<Vec2, 1> left_spot{{{210, 340}}};
constexpr std::array<Vec2, 1> right_spot{{{810, 340}}};

// The tall one stands on either side.
Crops mushrooms_of_kind(int kind, Random& random) {
    const std::string picture = fmt::format("spr_mushroom_{}", kind);
    Crops crops{{{1, picture, tall}, {1, picture, short_one}}};
    if (random.coin()) std::swap(crops[0], crops[1]);
    return crops;
}

// The kind is the last character of the picture's name: spr_mushroom_3 gives '3' - '0' = 3. That
// reads one digit, so kinds must stay below 10. Either crop would do, as both have the same
// picture.
int kind_of(const Crops& crops) { return crops[0].picture.back() - '0'; }

Crops first_mushrooms(bool /*dragging*/, Random& random) { return mushrooms_of_kind(random.between(1, kinds), random); }

// Draws from the four kinds left after the first, so the second pair always looks different.
Crops second_mushrooms(bool /*dragging*/, Random& random, const Crops& first) {
    return mushrooms_of_kind(random.between_except(1, kinds, kind_of(first)), random);
}

GardenSetup mushrooms() {
    return {.names = mushroom_names,
            .level_name = "level_4_mushrooms",
            .show_word = "show_mushrooms_",
            .more_word = "tall_mushrooms_",
            .fewer_word = "short_mushrooms_",
            .lines = numbered_lines("cg_1_mushrooms_"),
            .backdrop = "spr_mg_4_background",
            .backdrop_scale = {1.002, 1},
            .basket_place = {530, 180},
            .plants = {{{.position = left_spot[0], .fruit_slots = left_spot, .hint_place = left_spot[0]},
                        {.position = right_spot[0], .fruit_slots = right_spot, .hint_place = right_spot[0]}}},
            .shows_counts = false,
            .leaves_per_burst = 0,
            .leaves_drift = true,
            .first_crops = first_mushrooms,
            .second_crops = second_mushrooms,
            .hint_after_tap = seconds(5),
            .story = Story::sizes,
            .second_side = SecondSide::due_when_first_lands,
            .second_question = SecondQuestion::open_when_spoken,
            .last_drag = LastDrag::praised};
}

}  // namespace

RoomScript tall_and_short_room() { return controlled_by(mushroom_names.level, {}, mushrooms()); }

}  // namespace tt

#include "levels/counting/apples/apples.h"

#include "levels/counting/common/comparison.h"

// A big and a small apple on the two trees of the nut level, as a garden for `Comparison`: the big one is picked
// first. An older level that stands in no list, so it closes with the nut ceremony.
namespace tt {
namespace {

const GardenNames apple_names{5, "tree1", "tree2", "apple"};

constexpr double big = 0.6;
constexpr double small = 0.4;

constexpr std::array<Vec2, 1> left_twig{{{150, 150}}};
constexpr std::array<Vec2, 1> right_twig{{{875, 130}}};

Crops first_apples(bool /*dragging*/, Random& /*random*/) {
    return {{{1, "spr_green_apple", small}, {1, "spr_apple_2", big}}};
}

// One kind on both trees, and the big one on either.
Crops second_apples(bool /*dragging*/, Random& random, const Crops& /*first*/) {
    const std::string kind = random.pick({"spr_apple_1", "spr_apple_2", "spr_apple_3"});
    Crops crops{{{1, kind, small}, {1, kind, big}}};
    if (random.coin()) std::swap(crops[0].scale, crops[1].scale);
    return crops;
}

GardenSetup apple_trees() {
    return {.names = apple_names,
            .level_name = "level_5_apple",
            .show_word = "show_apple_",
            .more_word = "big_apple_",
            .fewer_word = "small_apple_",
            .lines = {.one_side = "cg_1_fruit_2_1",
                      .other_side = "cg_1_fruit_3_1",
                      .which_first = "cg_1_fruit_4_1",
                      .now_the_other = "cg_1_fruit_6_1",
                      .all_picked = "cg_1_fruit_6"},
            .backdrop = "spr_mg_2_background",
            .plants = {{{"spr_tree_1", {140, 185}, {1, 1}, 1, {}, left_twig, {200, 250}},
                        {"spr_tree_2", {940, 185}, {1, 1}, 1.5, {}, right_twig, {850, 250}}}},
            .has_grass = true,
            .shows_counts = false,
            .leaves_per_burst = 10,
            .leaves_drift = true,
            .first_crops = first_apples,
            .second_crops = second_apples,
            .hint_after_tap = seconds(8),
            .story = Story::sizes,
            .farewell = Farewell::nut_ceremony,
            .reports_drags = false};
}

}  // namespace

RoomScript big_and_small_room() { return controlled_by(apple_names.level, {}, apple_trees()); }

}  // namespace tt

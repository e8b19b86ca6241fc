/*
 * Supplies the data and the crop functions that turn one controller into three rooms. A room
 * function builds a GardenSetup and gives it to comparison_room(), which passes it on to the
 * controller. The fruit isn't chosen at that point: the setup carries function pointers for the
 * crops of the first and the second round. Nuts and apples share two_trees(), and apple_trees()
 * then changes a few fields. A crop function must return two different counts, because the larger
 * one decides which plant is due first.
 */
#include "levels/counting/more_or_fewer/more_or_fewer.h"

#include <vector>

#include <fmt/core.h>

#include "levels/counting/common/comparison.h"

// The three levels of comparing, berries, nuts and apples, as three rows for one `Comparison`.
namespace tt {
namespace {

const GardenNames bush_names{1, "bush2", "bush1", "berry"};
const GardenNames nut_tree_names{2, "tree1", "tree2", "nut"};
const GardenNames apple_tree_names{3, "tree1", "tree2", "apple"};

// One bush always has a single berry. Dragging takes longer, so it uses only the smaller crops.
Crops second_berries(bool dragging, Random& random, const Crops& /*first*/) {
    constexpr std::array<std::pair<int, int>, 7> counts{{{1, 2}, {1, 3}, {3, 1}, {2, 1}, {1, 5}, {4, 1}, {5, 1}}};
    // Dragging draws from the first four pairs, which go no higher than 3, so pairs with more
    // berries belong behind them, and the 6 has to follow the length of the list. Index 1 puts one
    // berry on the left and three on the right.
    const auto [left, right] = counts.at(random.between(0, dragging ? 3 : 6));
    // Both bushes get the same kind, so their berries differ in number alone.
    const std::string kind = "spr_berries_" + std::to_string(random.between(1, 5));
    return {{{left, kind}, {right, kind}}};
}

// Takes the kinds by value and shuffles its own copy; the first two go to the trees, so the list
// needs at least two.
Crops two_different_crops(std::vector<std::string> kinds, bool dragging, Random& random) {
    const int most = dragging ? 3 : 5;
    const int left = random.between(1, most);
    // Leaves out the left count, so there is never a tie: when dragging, a left count of 2 leaves
    // 1 or 3 for the right.
    const int right = random.between_except(1, most, left);
    random.shuffle(kinds);
    return {{{left, kinds[0]}, {right, kinds[1]}}};
}

Crops second_nuts(bool dragging, Random& random, const Crops& /*first*/) {
    return two_different_crops({"spr_nut_1", "spr_nut_2", "spr_nut_3"}, dragging, random);
}

Crops second_fruit(bool dragging, Random& random, const Crops& /*first*/) {
    return two_different_crops({"spr_gr2", "spr_gr1", "spr_green_apple", "spr_apple_3", "spr_apple_2", "spr_apple_1"},
                               dragging, random);
}

// The first round is the same every time; the unused parameter keeps the signature that the
// setup's function pointer asks for. The right bush is the fuller one, with 4 berries, or 3 when
// dragging.
Crops first_berries(bool dragging, Random& /*random*/) {
    return {{{1, "spr_berries_1"}, {dragging ? 3 : 4, "spr_berries_2"}}};
}
Crops first_nuts(bool dragging, Random& /*random*/) { return {{{2, "spr_nut_1"}, {dragging ? 3 : 5, "spr_nut_3"}}}; }
// Here dragging changes the answer: 3 against 5 makes the right tree the fuller one, 3 against 2
// the left.
Crops first_fruit(bool dragging, Random& /*random*/) {
    return {{{3, "spr_green_apple"}, {dragging ? 2 : 5, "spr_apple_2"}}};
}

// Where fruit may hang, as drawn on each plant.
// clang-format off
using Slots = std::array<Vec2, 9>;
constexpr Slots left_berries{{{158, 178}, {221, 226}, {241, 302}, {164, 305}, {80, 314},
                              {108, 380}, {191, 373}, {274, 383}, {132, 236}}};
constexpr Slots right_berries{{{920, 215}, {850, 210}, {765, 269}, {860, 271}, {943, 282},
                               {787, 385}, {968, 371}, {885, 378}, {813, 318}}};
constexpr Slots left_nuts{{{128, 71}, {201, 66}, {221, 142}, {144, 145}, {60, 154},
                           {88, 220}, {171, 213}, {254, 223}, {288, 88}}};
constexpr Slots right_nuts{{{840, 80}, {920, 80}, {785, 139}, {880, 141}, {963, 152},
                            {807, 255}, {988, 241}, {905, 248}, {833, 188}}};
constexpr Slots left_fruit{{{216, 71}, {301, 66}, {261, 142}, {144, 165}, {60, 154},
                            {88, 247}, {171, 257}, {264, 231}, {140, 72}}};
constexpr Slots right_fruit{{{990, 245}, {920, 80}, {785, 139}, {880, 141}, {963, 152},
                             {855, 280}, {988, 58}, {915, 235}, {826, 200}}};
// clang-format on

GardenSetup berry_bushes() {
    // Designated fields must keep the order in which the struct declares them, and a field left
    // out, such as second_question or last_word, keeps its default. The three words end in an
    // underscore because the round number is put after them, as in "show_berries_1". In each
    // plant's row the last point is the plant's position with 20 added to y, 310 to 330 on the
    // left, so the two change together.
    return {.names = bush_names,
            .level_name = "level_1_berries",
            .show_word = "show_berries_",
            .more_word = "few_berries_",
            .fewer_word = "one_berries_",
            .closing_trace = "ALARM 11 CONTROL 1 START!",
            .lines = numbered_lines("cg_1_berry_"),
            .backdrop = "spr_mg_1_background",
            .backdrop_scale = uniform(0.502),
            .plants = {{{"spr_bush_2", {180, 310}, {0.54, 0.56}, 1.5, {365, 100}, left_berries, {180, 330}},
                        {"spr_bush_1", {880, 280}, {0.5, 0.58}, 1, {710, 100}, right_berries, {880, 300}}}},
            .number_scale = 0.4,
            .leaf_size = 0.5,
            .first_crops = first_berries,
            .second_crops = second_berries,
            .hint_after_tap = seconds(9)};
}

// What the two tree levels say and grow, where they differ.
struct TreeCrop {
    const char* level_name;
    // Goes into all three words: "nuts" gives "show_nuts_", "more_nuts_" and "less_nuts_".
    const char* counted;  // as analytics names it
    const char* voices;
    Crops (*first_crops)(bool dragging, Random& random);
    Crops (*second_crops)(bool dragging, Random& random, const Crops& first);
};

// The nuts and the apples grow on the same two trees.
GardenSetup two_trees(const GardenNames& names, const Slots& left, const Slots& right, const TreeCrop& crop) {
    // Unlike the bushes, the tree with fewer can bear up to 4 in the second round, so the closing
    // words wait until all the fruit is in the basket. The trees also take no taps in that round
    // until the question has been spoken.
    return {.names = names,
            .level_name = crop.level_name,
            .show_word = fmt::format("show_{}_", crop.counted),
            .more_word = fmt::format("more_{}_", crop.counted),
            .fewer_word = fmt::format("less_{}_", crop.counted),
            .closing_trace = "ALARM 11 CONTROL 2 START!",
            .lines = numbered_lines(crop.voices),
            .backdrop = "spr_mg_2_background",
            .plants = {{{"spr_tree_1", {140, 185}, {1, 1}, 1, {300, 390}, left, {140, 205}},
                        {"spr_tree_2", {940, 185}, {1, 1}, 1.5, {760, 390}, right, {940, 205}}}},
            .has_grass = true,
            .number_scale = 0.6,
            .first_crops = crop.first_crops,
            .second_crops = crop.second_crops,
            .hint_after_tap = seconds(8),
            .second_question = SecondQuestion::open_when_spoken,
            .last_word = LastWord::after_all_fruit};
}

GardenSetup nut_trees() {
    return two_trees(nut_tree_names, left_nuts, right_nuts,
                     {"level_2_nuts", "nuts", "cg_1_nut_", first_nuts, second_nuts});
}

GardenSetup apple_trees() {
    GardenSetup garden = two_trees(apple_tree_names, left_fruit, right_fruit,
                                   {"level_3_apple", "apple", "cg_1_fruit_", first_fruit, second_fruit});
    garden.leaves_per_burst = 10;
    // A tap on an apple counts only while its tree listens, so not during the second question,
    // although the apples themselves already take touches by then.
    garden.fruit_taps = FruitTaps::answer_only_while_their_plant_listens;
    // Once the right tree has been picked as the fuller one, another tap on it is still wrong, but
    // it sets the hint back to its full 8 seconds.
    garden.hint_restarts = HintAfterTap::also_on_the_right_plant;
    return garden;
}

RoomScript comparison_room(const GardenSetup& garden) { return controlled_by(garden.names.level, {}, garden); }

}  // namespace

RoomScript berry_bushes_room() { return comparison_room(berry_bushes()); }
RoomScript nut_trees_room() { return comparison_room(nut_trees()); }
RoomScript fruit_trees_room() { return comparison_room(apple_trees()); }

}  // namespace tt

/*
 * Keeps the table of recipes and works out where a spot lies on the table top; both are lookups by
 * number, with no changing state.
 */
#include "levels/arcade/merge/recipes.h"

namespace tt {
namespace {

const std::array<Recipe, recipe_count> recipes{{
    {"mg_merge_pancake", {{"blin", 2}, {"klubnika", 2}}},
    {"mg_merge_sandwich", {{"bread", 2}, {"cheese", 2}, {"kolbasa", 2}}},
    {"mg_merge_porridge", {{"kasha", 2}, {"milk", 2}, {"maslo", 2}}},
    {"mg_merge_soup", {{"potato", 4}, {"morkow", 2}, {"water", 2}, {"list", 2}}},
    {"mg_merge_juice", {{"klubnika", 4}, {"blackberry", 4}, {"water", 4}}},
    {"mg_merge_cake_nuts", {{"muka", 4}, {"egg", 4}, {"milk", 2}, {"nut", 6}}},
}};

// The spots are the middles of a 4 by 2 division of the table top.
constexpr Rect table_top{60, 100, 820, 450};

}  // namespace

// Recipe 1 sits at index 0. A number outside 1 to 6 makes at() throw std::out_of_range.
const Recipe& recipe(int number) { return recipes.at(number - 1); }

Vec2 spot_place(int spot) {
    const double column_width = table_top.width() / spots_per_row;
    const double row_height = table_top.height() / 2;
    // Spot 5 gives column 1 and row 1, so its middle lies 1.5 column widths from the left edge and
    // 1.5 row heights from the top.
    const int column = spot % spots_per_row;
    const int row = spot / spots_per_row;
    return {table_top.left + column_width * (column + 0.5), table_top.top + row_height * (row + 0.5)};
}

bool in_top_row(int spot) { return spot < spots_per_row; }

}  // namespace tt

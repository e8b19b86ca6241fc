#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

struct Ingredient {
    std::string type;  // the skin of its piles, its product and its notepad line
    int needed = 0;    // also the number of piles of one that it comes in
};

struct Recipe {
    std::string voice;
    std::vector<Ingredient> ingredients;  // in the notepad's order
};

constexpr int recipe_count = 6;
const Recipe& recipe(int number);  // from 1

// Eight spots in two rows of four, left to right, the top row first.
constexpr int spot_count = 8;
constexpr int spots_per_row = 4;
Vec2 spot_place(int spot);
bool in_top_row(int spot);

}  // namespace tt

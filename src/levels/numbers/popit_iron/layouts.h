#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

struct BubblePlace {
    Vec2 position;
    std::vector<int> nodes;  // its neighbours, by their index in the same stroke
};

// The bubbles of one stroke of a number, in the order of writing.
using BubbleStroke = std::vector<BubblePlace>;

// For 0 to `last_popit_number`. content/sd/popit_iron_assets/digits.svg runs through the same places.
const std::vector<BubbleStroke>& bubble_layout(int number);

// One number's lines of the table, as the bubble editor writes them out to be pasted there: the number, " : ", and
// its strokes, positions rounded to whole units.
std::string layout_text(int number, const std::vector<BubbleStroke>& layout);
// The layouts of such lines, by number. Throws std::invalid_argument for a text that holds none or a bad one.
std::map<int, std::vector<BubbleStroke>> read_layouts(std::string_view text);

}  // namespace tt

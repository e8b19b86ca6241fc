#pragma once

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

}  // namespace tt

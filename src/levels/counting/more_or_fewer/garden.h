#pragma once

#include <array>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/random.h"

namespace tt {

// What grows on one plant in one round.
struct Crop {
    int count = 0;
    std::string picture;
};

// On the left and on the right. Their counts always differ.
using Crops = std::array<Crop, 2>;

struct PlantLayout {
    std::string picture;
    Vec2 position;
    Vec2 scale{1, 1};
    double sway = 1;
    Vec2 number_position;
    std::array<Vec2, 9> fruit_slots;
};

// All that sets one level of comparing apart from the others.
struct Garden {
    // In analytics.
    std::string level_name;
    std::string show_word;
    std::string more_word;
    std::string fewer_word;

    std::string closing_trace;  // for the log
    std::string voices;         // their names but for the last digit

    std::string backdrop;
    double backdrop_scale = 0.5;
    std::array<PlantLayout, 2> plants;
    bool has_grass = false;
    double number_scale = 1;
    int leaves_per_burst = 20;
    double leaf_size = 1;

    Crops (*first_crops)(bool dragging) = nullptr;
    Crops (*second_crops)(bool dragging, Random& random) = nullptr;

    double hint_after_tap = 0;
    bool second_round_waits_for_voice = false;  // before the plants take taps
    bool last_word_waits_for_all_fruit = false;
    bool fruit_is_shut_with_its_plant = false;
    bool right_plant_always_delays_hint = false;  // once the fuller plant is picked, even by a wrong tap
};

Garden berry_bushes();
Garden nut_trees();
Garden fruit_trees();

}  // namespace tt

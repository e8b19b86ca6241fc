#pragma once

#include <array>
#include <span>
#include <string>

#include "core/scenery/animations.h"
#include "engine/base/random.h"
#include "levels/counting/common/harvest.h"
#include "levels/counting/common/number_figure.h"

namespace tt {

class Comparison;

// What grows on one side in one round.
struct Crop {
    int count = 0;
    std::string picture;
    double scale = 0.35;
};

// On the left and on the right. They always differ in count, or else in size.
using Crops = std::array<Crop, 2>;

// One side of the garden. Without a picture nothing grows there, and the fruit stands on the ground by itself.
struct PlantLayout {
    std::string picture;
    Vec2 position;
    Vec2 scale{1, 1};
    double sway = 1;
    Vec2 number_position;
    std::span<const Vec2> fruit_slots;
    Vec2 hint_place;  // where a hand points to ask for this side
};

// The names by which the driver, the logs and the tests know one garden's pieces: "mg_<level>_<piece>".
class GardenNames {
public:
    GardenNames(int level_number, std::string_view left_plant_piece, std::string_view right_plant_piece,
                std::string_view fruit_piece);
    // For a garden in which nothing grows the fruit.
    GardenNames(int level_number, std::string_view fruit_piece) : GardenNames(level_number, {}, {}, fruit_piece) {}
    GardenNames(const GardenNames&) = delete;
    GardenNames& operator=(const GardenNames&) = delete;

private:
    std::array<std::string, 7> spelt_;  // first, as the names below point into it

public:
    TypeName<Comparison> level;
    TypeName<Backdrop> backdrop;
    TypeName<Plant> left_plant;
    TypeName<Plant> right_plant;
    TypeName<FruitBasket> basket;
    TypeName<NumberFigure> number;
    TypeName<Fruit> fruit;
};

// What the squirrel says, by its moment.
struct Lines {
    std::string one_side;  // with more, or bigger
    std::string other_side;
    std::string which_first;  // asks for the one with more, or the bigger
    std::string now_the_other;
    std::string all_picked;
};

// The usual names of a garden's lines: the prefix followed by 2 to 6.
Lines numbered_lines(std::string_view prefix);

// How the gardens tell their story where they differ: each was paced on its own.
enum class Story {
    counts,  // the squirrel names both crops in one breath, asks for the second as the first is picked, pauses
             // between rounds, and leaves a while after the last fruit
    sizes,   // she points at each in turn, asks for the second once the first has landed, and goes on after her words
};
enum class SecondSide {
    due_when_first_picked,
    due_when_first_lands,  // nothing is due while it flies
};
enum class SecondQuestion {
    open_at_once,      // the plants take taps while the squirrel still asks
    open_when_spoken,  // the plants wait for the question
};
enum class LastWord {
    after_first_fruit,  // of the plant with fewer
    after_all_fruit,
};
enum class FruitTaps {
    always_answer_for_their_plant,
    answer_only_while_their_plant_listens,
};
enum class LastDrag {
    praised,
    named,  // with the line for all picked
};
enum class Farewell {
    level_end_screen,
    nut_ceremony,  // for a level that stands in no list
};
enum class HintAfterTap {
    on_right_answers,
    also_on_the_right_plant,  // on any tap on it, once the fuller plant is picked
};

// All that sets one level of comparing apart from the others.
struct GardenSetup {
    const GardenNames& names;

    // In analytics.
    std::string level_name;
    std::string show_word;
    std::string more_word;
    std::string fewer_word;

    std::string closing_trace;  // a fixed line for the device's log as the level closes, which its timer names
    Lines lines;

    std::string backdrop;
    Vec2 backdrop_scale = uniform(0.5);
    Vec2 basket_place{530, 200};
    std::array<PlantLayout, 2> plants;  // left, right
    bool has_grass = false;
    bool shows_counts = true;
    double number_scale = 1;
    int leaves_per_burst = 20;  // where something is picked
    double leaf_size = 1;
    bool leaves_drift = false;  // down from the trees all the time

    Crops (*first_crops)(bool dragging, Random& random) = nullptr;
    Crops (*second_crops)(bool dragging, Random& random, const Crops& first) = nullptr;

    double hint_after_tap = 0;
    Story story = Story::counts;
    SecondSide second_side = SecondSide::due_when_first_picked;
    SecondQuestion second_question = SecondQuestion::open_at_once;
    LastDrag last_drag = LastDrag::named;
    Farewell farewell = Farewell::level_end_screen;
    bool reports_drags = true;
    LastWord last_word = LastWord::after_first_fruit;
    FruitTaps fruit_taps = FruitTaps::always_answer_for_their_plant;
    HintAfterTap hint_restarts = HintAfterTap::on_right_answers;
};

}  // namespace tt

#pragma once

#include <optional>
#include <vector>

#include "levels/common/level_controller.h"
#include "levels/counting/common/garden.h"
#include "levels/counting/common/harvest.h"
#include "levels/counting/common/number_figure.h"
#include "progress/progress.h"

namespace tt {

// Two sides bear fruit. The child taps the one with more, or the bigger, and then the other, and their fruit flies
// into the basket; or, with `drag_fruit`, drags each fruit there. There are two rounds. One class plays every
// garden, each under its own names.
class Comparison : public LevelController {
    OBJECT_TYPE(Comparison, LevelController);

    explicit Comparison(GardenSetup garden);
    void on_idle() override;

private:
    static constexpr double backdrop_depth = 10;
    static constexpr double plant_depth = 2;
    static constexpr double on_plant_depth = 1;  // but behind the basket, so that flying fruit drops into it

    struct Side {
        Ref<Plant> plant;               // if anything grows here
        Ref<NumberFigure> number;       // if counts are shown
        std::vector<Ref<Fruit>> fruit;  // of this round
    };

    void build_garden();
    Side build_side(int index, const TypeName<Plant>& name);
    void start() override;
    void introduce();
    void point_at(int side, const std::string& line, void (Comparison::*next)());
    void introduce_second() { point_at(other_than(first_), garden_.lines.other_side, &Comparison::ask_for_first); }
    void ask_for_first();
    void grow(const Crops& crops);
    void grow_fruit(int side, Vec2 at, const Crop& crop);
    void open_round();
    void let_plants_be_tapped(bool allowed);
    void judge_tap(int side);
    void pick(int side);
    void collect(int side, const Fruit& fruit);
    void first_side_landed();
    void close_round();
    void start_second_round();
    void leave();
    void say_goodbye();

    bool dragging() const { return remote().drag_fruit; }
    bool sizes() const { return garden_.story == Story::sizes; }
    static int other_than(int side) { return 1 - side; }
    bool is_bare(int side) const;
    std::string in_round(const std::string& word) const { return word + (last_round_ ? "2" : "1"); }
    std::string word_for(int side) const { return in_round(side == first_ ? garden_.more_word : garden_.fewer_word); }

    GardenSetup garden_;
    std::array<Side, 2> sides_;  // left, right
    Ref<FruitBasket> basket_;
    Ref<TornLeaves> leaves_;
    Crops first_crops_;
    bool last_round_ = false;
    int first_ = 0;           // the side with more, or with the bigger
    std::optional<int> due_;  // the side to tap next, if any
    Timer intro_timer_{this, &Comparison::introduce};
    Timer second_round_timer_{this, &Comparison::start_second_round};
    Timer end_timer_{this, &Comparison::leave};
    Timer next_level_timer_{this, [this] { go_to_next_level(game()); }};
};

}  // namespace tt

#pragma once

#include "levels/common/level_controller.h"
#include "levels/counting/common/harvest.h"
#include "levels/counting/common/number_figure.h"
#include "levels/counting/more_or_fewer/garden.h"

namespace tt {

// Two plants bear fruit. The child taps the one with more and then the one with fewer, and their fruit flies into the
// basket; or, with `drag_fruit`, drags each fruit there. There are two rounds. One class plays the three gardens,
// each under its own names.
class Comparison : public LevelController {
    OBJECT_TYPE(Comparison, LevelController);

    explicit Comparison(Garden garden);
    void on_idle() override;

private:
    static constexpr double backdrop_depth = 10;
    static constexpr double plant_depth = 2;
    static constexpr double on_plant_depth = 1;  // but behind the basket, so that flying fruit drops into it
    static constexpr Vec2 basket_place{530, 200};
    static constexpr double fruit_scale = 0.35;

    // The last digit of a garden's voices.
    enum class Line { one_plant = 2, other_plant, which_has_more, now_the_fewer, all_picked };

    struct Side {
        Ref<Plant> plant;
        Ref<NumberFigure> number;
    };

    void build_garden();
    Side build_side(const TypeName<Plant>& name, const PlantLayout& layout);
    void start() override;
    void grow(const Crops& crops);
    void grow_fruit(const Ref<Plant>& plant, Vec2 at, const std::string& kind);
    void open_round();
    void let_plants_be_tapped(bool allowed);
    void judge_tap(const Ref<Plant>& plant);
    void pick(const Ref<Plant>& plant);
    void collect(const Fruit& fruit);
    void close_round();
    void start_second_round();
    void leave();

    bool dragging() const { return remote().drag_fruit; }
    Ref<Plant> other_than(const Ref<Plant>& plant) const { return sides_[plant == sides_[0].plant ? 1 : 0].plant; }
    std::string voice(Line line) const { return garden_.voices + std::to_string(static_cast<int>(line)); }
    std::string in_round(const std::string& word) const { return word + (last_round_ ? "2" : "1"); }
    std::string word_for(const Ref<Plant>& plant) const {
        return in_round(plant == fuller_ ? garden_.more_word : garden_.fewer_word);
    }

    Garden garden_;
    std::array<Side, 2> sides_;  // left, right
    Ref<FruitBasket> basket_;
    Ref<TornLeaves> leaves_;
    bool last_round_ = false;
    Ref<Plant> fuller_;
    Ref<Plant> due_;  // the one to tap next, if any
    Timer second_round_timer_{this, &Comparison::start_second_round};
    Timer end_timer_{this, &Comparison::leave};
};

}  // namespace tt

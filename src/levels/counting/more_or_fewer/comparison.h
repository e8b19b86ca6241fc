#pragma once

#include "levels/common/level_controller.h"
#include "levels/counting/common/harvest.h"
#include "levels/counting/common/number_figure.h"
#include "levels/counting/more_or_fewer/garden.h"

namespace tt {

// Two plants bear fruit. The child taps the one with more and then the one with fewer, and their fruit flies into the
// basket; or, with `drag_fruit`, drags each fruit there. There are two rounds.
class Comparison : public LevelController {
    OBJECT_TYPE(Comparison, LevelController);

    explicit Comparison(Garden garden);
    void on_idle() override;

protected:
    // A level answers these with `build` and `make`, naming its own types.
    virtual void build_garden() = 0;
    virtual Ref<Fruit> make_fruit(Vec2 at, SpriteRef kind) = 0;

    template <class Backdrop, class LeftPlant, class RightPlant, class Basket, class Number>
    void build() {
        create<Backdrop>(screen_centre, backdrop_depth, slot(garden_.backdrop))->scale =
            uniform(garden_.backdrop_scale);
        sides_[1] = build_side<RightPlant, Number>(garden_.plants[1]);
        sides_[0] = build_side<LeftPlant, Number>(garden_.plants[0]);
        basket_ = create<Basket>(basket_place);
    }

    template <class Kind>
    Ref<Fruit> make(Vec2 at, const SpriteRef& picture) {
        return create<Kind>(at, on_plant_depth, this, picture, fruit_scale);
    }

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

    template <class SidePlant, class Number>
    Side build_side(const PlantLayout& layout) {
        const Ref<Plant> plant = create<SidePlant>(layout.position, plant_depth, slot(layout.picture), layout.sway);
        plant->scale = layout.scale;
        plant->when_tapped = then([this, plant] { judge_tap(plant); });
        return {plant, create<Number>(layout.number_position, on_plant_depth, 0, garden_.number_scale)};
    }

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
    std::string in_round(const std::string& word) const { return word + (last_round ? "2" : "1"); }
    std::string word_for(const Ref<Plant>& plant) const {
        return in_round(plant == fuller_ ? garden_.more_word : garden_.fewer_word);
    }

    Garden garden_;
    std::array<Side, 2> sides_;  // left, right
    Ref<FruitBasket> basket_;
    Ref<TornLeaves> leaves_;
    bool last_round = false;
    Ref<Plant> fuller_;
    Ref<Plant> due_;  // the one to tap next, if any
    Timer second_round_timer_{this, &Comparison::start_second_round};
    Timer end_timer_{this, &Comparison::leave};
};

}  // namespace tt

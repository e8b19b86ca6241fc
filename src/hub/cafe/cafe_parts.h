#pragma once

#include <array>
#include <string>

#include "hub/carousel/carousel.h"
#include "hub/common/no_repeat_bag.h"
#include "hub/common/shop_watchers.h"

namespace tt {

class ShopCloseButton;

// Runs the room: the greeting, the hints and the squirrel's refusals.
class Cafe : public ShopControl {
    OBJECT_TYPE(Cafe, ShopControl, "cafe_control");

    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void on_room_end() override;
    void on_idle() override;
    void rearm_hint() override;
    void say_nuts_are_short();
    void say_she_is_full();

    Ref<ShopCloseButton> close_button() const { return close_button_; }

private:
    void make_scenery();
    void greet();
    void send_exit_report();
    void point_at_food();

    Ref<ShopCloseButton> close_button_;
    Ref<Voice> short_of_nuts_voice_;
    Ref<Voice> full_voice_;
    NoRepeatBag<std::string> full_phrases_{{"gm_full_1", "gm_full_2", "cg_shop_12_let"}};
    int entry_fullness_ = 0;
    std::array<int, 2> table_foods_{};
};

// A food on its card, priced 1 to 4 nuts. A tap on it in the middle offers it; after a purchase the card shows only
// its frame for a moment and then the next food of its price.
class FoodCard : public CarouselCard {
    OBJECT_TYPE(FoodCard, CarouselCard, "cafe_btn");

    explicit FoodCard(int price) : price(price) {}
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void on_choose() override;

    void buy();

    const int price;
    int food = 0;
    bool purchased = false;  // from the purchase until the next food shows

private:
    void take_next_food();
    void offer();

    double food_alpha_ = 1;
    Timer next_food_timer_{this, &FoodCard::take_next_food};
};

// A bought food, on its way to the squirrel's table or waiting there.
class FoodOnTable : public Actor {
    OBJECT_TYPE(FoodOnTable, Actor, "cafe_item");

    explicit FoodOnTable(int food) : food(food) {}
    void on_create() override;

    static constexpr Vec2 table_place{555, 140};
    const int food;
};

// The squirrel at her table, who eats what she is brought.
class CafeSquirrel : public Actor {
    OBJECT_TYPE(CafeSquirrel, Actor, "cafe_squirrel");

    void on_create() override;
    void on_animation_end() override;

    void eat();
    // Full, she shakes her head at more.
    void refuse();
};

// How full the squirrel is: a bar that fills and a smile that rides along it, gliding to each new fullness.
class FullnessBar : public Actor {
    OBJECT_TYPE(FullnessBar, Actor, "hunger_indicator");

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    double shown = 0;  // the fullness drawn

    // The smile for a fullness, from 1 to 5.
    static int smile_for(double fullness);

private:
    SpriteRef fill_;
};

bool cafe_tutorial_runs(const Actor& actor);

}  // namespace tt

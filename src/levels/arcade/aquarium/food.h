#pragma once

#include <limits>

#include "core/scenery/animations.h"

namespace tt {

// A pellet that sinks through the tank in a little halo.
class aquarium_food : public Actor {
    OBJECT_TYPE(aquarium_food, Actor);

    explicit aquarium_food(double speed);
    void on_create() override;
    void on_update() override;
    void on_destroy() override { halo_.destroy(); }

private:
    double fall_speed;
    double spin_ = 0;
    Ref<Backdrop> halo_;
};

// Among the pellets lower than `below`. Of two as near, the newer.
Ref<aquarium_food> nearest_food(Game& game, Vec2 point, double below = std::numeric_limits<double>::lowest());

}  // namespace tt

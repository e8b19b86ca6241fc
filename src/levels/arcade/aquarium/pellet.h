#pragma once

#include <limits>

#include "core/scenery/animations.h"

namespace tt {

// A pellet that sinks through the tank in a little halo.
class Pellet : public Actor {
    OBJECT_TYPE(Pellet, Actor, "aquarium_food");

    explicit Pellet(double speed);
    void on_create() override;
    void on_update() override;
    void on_destroy() override { halo_.destroy(); }

private:
    double fall_speed_;
    double spin_ = 0;
    Ref<Backdrop> halo_;
};

// Among the pellets lower than `below`. Of two as near, the newer.
Ref<Pellet> nearest_pellet(Game& game, Vec2 point, double below = std::numeric_limits<double>::lowest());

}  // namespace tt

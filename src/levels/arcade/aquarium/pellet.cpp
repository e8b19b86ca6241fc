/*
 * Sinks each pellet together with its halo, and finds the pellet nearest to a point for the hints
 * and both fish.
 */
#include "levels/arcade/aquarium/pellet.h"

namespace tt {
namespace {

constexpr double food_depth = 1;
constexpr double food_scale = 0.7;
constexpr double halo_scale = 0.1;
constexpr double plunge_depth = 50;  // below the view's top edge: so far it sinks faster
constexpr double plunge_factor = 3;
constexpr double out_of_sight = 10;

}  // namespace

Pellet::Pellet(double speed) : fall_speed_(speed) {
    depth = food_depth;
    scale = uniform(food_scale);
}

void Pellet::on_create() {
    set_sprite(slot(random().coin() ? "spr_aquarium_food_1" : "spr_aquarium_food_2"));
    spin_ = random().real(-1, 1);
    halo_ = create<Backdrop>(position, depth + 1, slot("spr_shining"));
    halo_->scale = uniform(halo_scale);
}

void Pellet::on_update() {
    // A pellet of speed 0.5 sinks 1.5 a frame down to 50 below the view's top, then 0.5.
    position.y += position.y < fit().view_y + plunge_depth ? fall_speed_ * plunge_factor : fall_speed_;
    angle += spin_;
    // The halo is an actor of its own, so it has to be moved along.
    halo_->position = position;
    if (position.y > fit().view_y2 + size().y + out_of_sight) destroy();
}

Ref<Pellet> nearest_pellet(Game& game, Vec2 point, double below) {
    Ref<Pellet> nearest;
    for (const auto& food : game.all<Pellet>()) {
        // A pellet exactly at `below` is left out. If none is left, the result is an empty Ref.
        if (food->position.y <= below) continue;
        if (!nearest || at_most(distance(food->position, point), distance(nearest->position, point))) nearest = food;
    }
    return nearest;
}

}  // namespace tt

/*
 * Lays two copies of each layer side by side and sends a copy that has left on the left round to
 * the right.
 */
#include "levels/arcade/jumps/scrolling_world.h"

namespace tt {
namespace {

constexpr int copies_per_layer = 2;
const TypeName<Backdrop> tile_name{"jumps_back"};

}  // namespace

void ScrollingWorld::add_layer(const WrappingLayer& layer) {
    for (int copy = 0; copy < copies_per_layer; ++copy) {
        const Vec2 at{layer.width / 2 + copy * layer.width, layer.y};
        copies_.push_back(
            {create(tile_name, at, layer.depth, layer.image, layer.back_image), layer.width, layer.parallax});
    }
}

void ScrollingWorld::move_by(double step) {
    for (Copy& copy : copies_) {
        if (!copy.tile) continue;
        double& x = copy.tile->position.x;
        x -= step * copy.parallax;
        // With a width of 1024, a copy at -515 goes to 1533, keeping its overshoot so no gap
        // opens.
        if (!less(-copy.width / 2, x)) x += copies_per_layer * copy.width;
    }
}

}  // namespace tt

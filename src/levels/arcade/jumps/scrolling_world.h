#pragma once

#include <string>
#include <vector>

#include "core/scenery/animations.h"

namespace tt {

// A picture that repeats endlessly across the world, and how it moves against the rest.
struct WrappingLayer {
    SpriteRef image;
    SpriteRef back_image;      // drawn under each copy, moving with it
    double width = ref_width;  // a copy's, at which the picture joins itself
    double depth = 0;
    double y = screen_centre.y;
    double parallax = 1;  // share of the world's step that this layer moves
};

// Scenery that slides to the left in copies side by side: a copy that has gone out of sight on the left comes round
// again on the right, so that the world never runs out.
class ScrollingWorld : public Actor {
    OBJECT_TYPE(ScrollingWorld, Actor);

    // Two copies side by side, the first starting at the room's left edge.
    void add_layer(const WrappingLayer& layer);
    // Moves every layer to the left by `step` times its parallax.
    void move_by(double step);

private:
    struct Copy {
        Ref<Backdrop> tile;
        double width;
        double parallax;
    };

    std::vector<Copy> copies_;
};

}  // namespace tt

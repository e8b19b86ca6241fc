#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/graphics/sprite.h"
#include "engine/world/ref.h"

// Guards keep a dragged piece where it can be seen and cannot hide the controls. Each moves the piece itself.
namespace tt {

class Instance;

// How large a piece counts as.
struct Extent {
    SpriteRef sprite;  // the piece's own when not given
    Vec2 size;         // in place of a picture's, when not zero
    bool use_scale = false;
    Vec2 factor{1, 1};
};

struct InBounds {
    bool use_camera = false;
    double margin = 10;
    Extent extent;
};

struct OutOfCorners {
    bool use_camera = false;
    double margin = 0;
    Extent extent;
};

// The nuts indicator enters itself here, to have its corner guarded while it exists.
struct GuardedCorner {
    Ref<Instance> nut_counter;
};

void keep_in_view(Instance& piece, const InBounds& options = {});
void keep_off_corners(Instance& piece, const OutOfCorners& options = {});

// Out of the bands where an ad banner may show. `offset` says how far above (or below) its position the piece begins
// (or ends).
void keep_below_top_banner(Instance& piece, std::optional<double> offset = {});
void keep_above_bottom_banner(Instance& piece, std::optional<double> offset = {});

}  // namespace tt

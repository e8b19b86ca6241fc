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
    Ref<Instance> nuts_indicator;
};

void ins_in_bounds(Instance& piece, const InBounds& options = {});
void ins_out_of_btnhome(Instance& piece, const OutOfCorners& options = {});

// Out of the bands where an ad banner may show. `offset` says how far below its position the piece ends.
void under_top_banner(Instance& piece);
void above_bot_banner(Instance& piece, std::optional<double> offset = {});

}  // namespace tt

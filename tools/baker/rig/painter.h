#pragma once

#include "baker/svg/raster.h"
#include "engine/skeleton/skeleton_player.h"

namespace tt::bake {

// Stretches the part `uv` (from 0 to 1) of a picture over a parallelogram.
void paint_quad(cairo_t* cairo, const Raster& picture, const Rect& uv, const Quad& corners, Colour tint = white,
                double alpha = 1);

// The player's pose around cairo's origin, as the game would draw it.
void paint_pose(cairo_t* cairo, const SkeletonPlayer& player, const Raster& atlas);

}  // namespace tt::bake

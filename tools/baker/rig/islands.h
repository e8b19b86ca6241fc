#pragma once

#include <vector>

#include "baker/svg/raster.h"

namespace tt::bake {

// Cuts art apart along wide empty lanes, which would otherwise fill the atlas and be drawn every frame.
std::vector<Cutout> split_into_islands(const Cutout& cutout);

}  // namespace tt::bake

#pragma once

#include <vector>

#include "baker/svg/raster.h"

namespace tt::bake {

struct Atlas {
    Raster pixels;
    std::vector<Rect> places;  // of each picture, from 0 to 1
};

// Nothing if they do not fit in a texture that every device can hold.
std::optional<Atlas> pack(const std::vector<Raster>& pictures);

}  // namespace tt::bake

#pragma once

#include "baker/rig/rig.h"
#include "baker/svg/raster.h"

namespace tt::bake {

struct BakedSkeleton {
    SkeletonData data;  // without the name of its atlas
    Raster atlas;
    double density;  // lower than was asked for, if the art did not fit
};

// At a lower density than asked for if the atlas would be too large.
BakedSkeleton bake_skeleton(const Rig& rig, double density);

}  // namespace tt::bake

#pragma once

#include <vector>

#include "baker/svg/raster.h"

namespace tt::bake {

// A convex polygon around every pixel that the picture can show when drawn at its full resolution, in shares of its
// rectangle from the top left corner; nothing where that would spare too little of the rectangle to be worth it.
std::vector<Vec2> outline_of(const Raster& picture);

// The largest rectangle in which the picture drawn at its full resolution reads only opaque texels, in shares of its
// rectangle from the top left corner; empty where it would hide too little to be worth looking for what it hides.
Rect solid_of(const Raster& picture);

double area_of(const std::vector<Vec2>& polygon);

}  // namespace tt::bake

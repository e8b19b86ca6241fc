#pragma once

#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace tt::bake {

// What a pen draws without lifting.
using Stroke = std::vector<Vec2>;

// The strokes of an SVG path, its curves cut into short lines. Knows the absolute commands M, L, H, V, C, S and Q.
std::vector<Stroke> flatten_path(std::string_view path_data);

// Points 20 to 40 units apart along a stroke, with one on each of its corners. A loop stops one point short of its
// start, so that the two ways round it can be told apart.
Stroke space_evenly(const Stroke& stroke);

}  // namespace tt::bake

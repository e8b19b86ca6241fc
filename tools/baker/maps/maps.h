#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "baker/jobs/job.h"

namespace tt::bake {

// Bakes each tile map source in sd/**/maps/ (`name.map`) into the `name.map.json` that rooms read.
void plan_maps(Plan& plan);

// The text of a file that a map includes, by its name beside the map; `where` names the including line for a Fault.
using IncludedFile = std::function<std::string(const std::string& name, const std::string& where)>;

// The baked map, or a Fault that names the line.
std::string complete_map(std::string_view source_text, const std::string& source_name,
                         const IncludedFile& included = {});

// The 47 ways in which a cell's eight neighbours can border it, as masks of the neighbours of its own kind (1 north,
// then clockwise to 128 north-west) where a corner counts only beside both its sides. A joined tile set holds a tile
// for each, in this order.
std::array<int, 47> joined_tile_masks();

}  // namespace tt::bake

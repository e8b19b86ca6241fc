#pragma once

#include "baker/svg/kit.h"
#include "baker/svg/raster.h"

namespace tt::bake {

// A job for each file that the SVG yields. `given` overrides its series' variables.
void plan_picture(Plan& plan, const Kit& kit, const fs::path& source, const Bindings& given = {});

// For previews: a picture of each shape in a file of the kit, with its origin in the middle.
void plan_kit_samples(Plan& plan, const Kit& kit, const fs::path& source, const Bindings& given);

// Side by side, without the transparent margin that they all have. Each frame covers `size` units.
void write_strip(const fs::path& file, const std::vector<Raster>& frames, Vec2 size, bool may_be_blank = false);

// Premultiplied by the game's own rule, so that loading it skips that step and gives the same bytes.
bool write_picture(const fs::path& file, const Raster& raster, const PictureInfo& info);

}  // namespace tt::bake

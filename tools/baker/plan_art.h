#pragma once

#include "baker/jobs/job.h"
#include "baker/language/variables.h"

namespace tt::bake {

// All pictures and skeletons.
void plan_art(Plan& plan);

// Those of the given SVG and rig files.
void plan_art(Plan& plan, const std::vector<fs::path>& sources, const Bindings& given);

}  // namespace tt::bake

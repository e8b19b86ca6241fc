#pragma once

#include "baker/jobs/job.h"

namespace tt::bake {

// Turns the paths of each SVG in content/trace/ into the points that a finger follows.
void plan_traces(Plan& plan);

}  // namespace tt::bake

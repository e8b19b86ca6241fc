#pragma once

#include "baker/jobs/job.h"

namespace tt::bake {

// Adds the jobs for every kind of content.
void plan_content(Plan& plan);

}  // namespace tt::bake

#pragma once

#include "baker/jobs/job.h"

namespace tt::bake {

// The terms and the privacy page ship as they are written.
void plan_pages(Plan& plan);

}  // namespace tt::bake

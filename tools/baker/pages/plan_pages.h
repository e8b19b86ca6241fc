#pragma once

#include "baker/jobs/job.h"

namespace tt::bake {

// The terms and the privacy page ship as they are written: English in pages/, the others in pages/<code>/.
void plan_pages(Plan& plan);

}  // namespace tt::bake

#pragma once

#include "baker/jobs/job.h"

namespace tt::bake {

// The terms and the privacy page, English in pages/ and the others in pages/<code>/, each in the frame that they share.
void plan_pages(Plan& plan);

}  // namespace tt::bake

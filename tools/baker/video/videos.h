#pragma once

#include "baker/jobs/job.h"

namespace tt::bake {

// Bakes each SVG in videos/ into an Ogg Theora video: the SVG is drawn once for each `$frame` of its `data-frames`,
// 30 a second, with the sound that `data-sound` names (an effect or tune, without ".ogg").
void plan_videos(Plan& plan);

}  // namespace tt::bake

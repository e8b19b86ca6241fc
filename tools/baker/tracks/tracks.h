#pragma once

#include <string>
#include <string_view>

#include "baker/jobs/job.h"

namespace tt::bake {

// Completes each ride track in sd/**/tracks/ (`lvl_N.track`) into the `lvl_N.0.json` that the ride reads: the road
// raised from its anchors, everything on the road stood on it, and the whole checked against what the ride needs.
void plan_tracks(Plan& plan);

// The finished track, or a Fault that names the line.
std::string complete_track(std::string_view source_text, const std::string& source_name);

}  // namespace tt::bake

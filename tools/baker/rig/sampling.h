#pragma once

#include "baker/rig/rig.h"

namespace tt::bake {

// As few straight keys as follow the wave closely, with its jumps kept sharp.
std::vector<Curve::Key> sample(const Wave& wave, Channel channel, int frames);

}  // namespace tt::bake

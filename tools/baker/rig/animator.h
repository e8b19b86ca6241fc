#pragma once

#include "baker/rig/rig.h"

namespace tt::bake {

// Fills in the rig's routines, and which of them to bake.
void animate(Rig& rig, const Script& script);

}  // namespace tt::bake

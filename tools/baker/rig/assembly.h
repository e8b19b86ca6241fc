/*
 * Declares the step that turns a RigSource into a Rig.
 */
#pragma once

#include "baker/rig/library.h"
#include "baker/rig/rig.h"

namespace tt::bake {

Rig assemble(const RigSource& source);

}  // namespace tt::bake

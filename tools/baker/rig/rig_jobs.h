#pragma once

#include "baker/rig/library.h"

namespace tt::bake {

// A job for each file that the rig yields. `given` overrides its series' variables.
void plan_rig(Plan& plan, RigLibrary& library, const fs::path& source, const Bindings& given = {});

}  // namespace tt::bake

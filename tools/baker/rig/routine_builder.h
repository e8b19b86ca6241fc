#pragma once

#include "baker/rig/rig.h"

namespace tt::bake {

using FindRoutine = std::function<const Routine&(const std::string& name)>;

// Works out the lines of one animation.
Routine build_routine(const Rig& rig, const Script::Animation& text, const FindRoutine& find);

// So little before a frame that only a jump on that frame makes a difference.
constexpr double instant = 1e-6;

}  // namespace tt::bake

#pragma once

#include "baker/sound/clip.h"
#include "baker/sound/recipe.h"

namespace tt::bake {

// The finished effect: levelled, and trimmed or closed into a loop. A recipe always gives the same samples.
Clip make_effect(const Recipe& recipe);

}  // namespace tt::bake

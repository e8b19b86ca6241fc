#pragma once

#include "engine/graphics/canvas.h"

namespace tt {

// A glowing border that sets an ad apart from the game. It fills `banner` too, which the ad then covers.
void draw_banner_frame(Canvas& canvas, const Rect& banner);

}  // namespace tt

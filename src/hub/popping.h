#pragma once

#include "engine/world/instance.h"

namespace tt {

// One frame of a widget that grows out of nothing and, once it is leaving, shrinks away and is destroyed. The widget
// must start with an alpha of 0.
inline void pop_in_or_out(Instance& widget, bool leaving) {
    constexpr double alpha_step = 0.1;
    widget.alpha = approach(widget.alpha, leaving ? 0 : 1, alpha_step);
    widget.scale = uniform(widget.alpha);
    if (leaving && widget.alpha == 0) widget.destroy();
}

}  // namespace tt

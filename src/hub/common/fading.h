#pragma once

#include "engine/world/instance.h"

namespace tt {

// The hub's and the shops' widgets fade in and out by a tenth of alpha a frame, and act only once fully shown.
constexpr double shop_fade_step = 0.1;

// One frame of a fade towards shown or, when `leaving`, towards gone. True once a leaving widget is gone.
inline bool fade_step(Instance& widget, bool leaving, double step = shop_fade_step) {
    widget.alpha = approach(widget.alpha, leaving ? 0 : 1, step);
    return leaving && widget.alpha == 0;
}

// Ten steps of 0.1 land on 1 exactly, but a test with the tolerance keeps it so whatever the step.
inline bool fully_shown(const Instance& widget) { return equal(widget.alpha, 1); }

}  // namespace tt

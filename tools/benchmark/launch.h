#pragma once

#include "app/options.h"

namespace tt {

struct LaunchFigures {
    double first_frame = 0;   // milliseconds from starting the process
    double asleep_share = 0;  // of the seconds that follow: the logo, then the choice of language
    double megabytes = 0;     // the most that was resident
};

// Runs the game itself for a few seconds as a new player's, and watches it from outside.
// It plays unseen and unheard unless SDL_VIDEODRIVER and ALSOFT_DRIVERS say otherwise.
LaunchFigures watch_launch(const Options& options);

}  // namespace tt

#pragma once

#include "levels/numbers/clock/board.h"

namespace tt {

struct DialSetup {
    Ref<ClockHands> hands;
    Callback when_first_touched;
    Callback when_set;
};

// Closes in on the clock and lets the child turn its hands once round, hour by hour. The view stays zoomed.
void create_dial(Game& game, const DialSetup& setup);

}  // namespace tt

#pragma once

namespace tt {

// While it is off no ad is shown and no other game is offered. Nothing that a player can do switches it off.
struct AdsSetting {
    bool ad = true;
};

}  // namespace tt

#pragma once

namespace tt {

// Switches for a special build; all are off in the shipped game. The boot reads them.
struct BuildFlags {
    bool no_parents_corner =
        false;                // no parents' corner: no settings either, so sound and music are on and vibration is off
    bool nuts_cheat = false;  // every launch starts with 200 nuts
    bool levels_cheat = nuts_cheat;  // every level is open
};

}  // namespace tt

#pragma once

#include "engine/game.h"

namespace tt {

// A developer who holds Ctrl as a stage starts gets the stage's editor instead.
inline bool asks_for_editor(const Game& game) { return game.developer && game.input.key_held("ctrl"); }

}  // namespace tt

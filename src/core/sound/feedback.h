#pragma once

#include "engine/world/callback.h"

namespace tt {

class Game;

// A sound and a vibration each.
void playClick(Game& game);
// One of three sounds, never the same twice running.
void drag_sucess(Game& game);
void drag_fail(Game& game);
// The counting and arcade games' pair.
void mg_drag_success(Game& game);
void mg_drag_fail(Game& game);

// Speaks a line of praise, and calls back `pause` frames after it.
void randomInsp(Game& game, Callback on_end = {}, int pause = 0);

}  // namespace tt

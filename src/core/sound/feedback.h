#pragma once

#include "engine/world/callback.h"

namespace tt {

class Game;

// A sound and a vibration each.
void play_click(Game& game);
// One of three sounds, never the same twice running.
void play_drop_success(Game& game);
void play_drop_failure(Game& game);
// The counting and arcade games' pair.
void play_game_drop_success(Game& game);
void play_game_drop_failure(Game& game);

// Speaks a line of praise, and calls back `pause` frames after it.
void praise(Game& game, Callback on_end = {}, int pause = 0);

}  // namespace tt

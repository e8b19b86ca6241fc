#pragma once

#include "core/rooms.h"
#include "core/sprites.h"

namespace tt {

// A level's icon on the menu: a skeleton, or failing that a still picture. It goes with the room's other sprites.
SpriteRef level_icon(Game& game, Room room);

}  // namespace tt

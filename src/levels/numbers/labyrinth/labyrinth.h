#pragma once

#include "scene/room_script.h"

namespace tt {

// The rocket's labyrinths of 10 and the ship's river of 20.
RoomScript labyrinth_of_10_room();
RoomScript labyrinth_of_20_room();

}  // namespace tt

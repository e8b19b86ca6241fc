#pragma once

#include "scene/room_script.h"

namespace tt {

// After the labyrinth, the number walks into the bag.
RoomScript arrival_of_10_room();
RoomScript arrival_of_20_room();

}  // namespace tt

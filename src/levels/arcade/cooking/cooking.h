/*
 * Declares the room scripts for the three kitchens of the cooking level.
 */
#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript cooking_1_room();
RoomScript cooking_2_room();
RoomScript cooking_3_room();

}  // namespace tt

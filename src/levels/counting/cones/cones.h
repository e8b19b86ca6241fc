/*
 * Declares the functions that give the room scripts of two cone levels.
 */
#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript cones_in_order_room();
RoomScript cones_on_board_room();

}  // namespace tt

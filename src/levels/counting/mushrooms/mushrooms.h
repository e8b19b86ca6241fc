/*
 * Offers the script of the room with tall and short mushrooms.
 */
#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript tall_and_short_room();

}  // namespace tt

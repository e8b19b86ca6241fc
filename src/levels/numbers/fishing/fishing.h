/*
 * Offers one fishing game as two rooms, one per number.
 */
#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript fishing_of_5_room();
RoomScript fishing_of_15_room();

}  // namespace tt

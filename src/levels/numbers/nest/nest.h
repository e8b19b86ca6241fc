/*
 * Gives the rooms of 2 and 12 their entry points.
 */
#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript nest_of_2_room();
RoomScript nest_of_12_room();

}  // namespace tt

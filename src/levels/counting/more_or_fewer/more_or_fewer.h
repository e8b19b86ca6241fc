/*
 * Offers the scripts of three rooms, each through its own function.
 */
#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript berry_bushes_room();
RoomScript nut_trees_room();
RoomScript fruit_trees_room();

}  // namespace tt

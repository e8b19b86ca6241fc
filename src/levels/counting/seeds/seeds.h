/*
 * Declares the functions that return the seed levels' room scripts.
 */
#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript seed_jar_sums_room();
RoomScript swaying_bags_room();
RoomScript missing_addend_room();
RoomScript missing_subtrahend_room();

}  // namespace tt

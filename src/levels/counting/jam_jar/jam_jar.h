#pragma once

#include "scene/room_script.h"

namespace tt {

// The targets 1 to 5, and 6 to 10.
RoomScript jam_jar_first_part_room();
RoomScript jam_jar_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript long_and_short_roads_room();
// The older road over two rooms: the first, and the second, which ends it.
RoomScript three_room_road_room();
RoomScript three_room_road_end_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

// The route rooms of the quest. The developers' route is laid out as route 1, with roads.
RoomScript quest_route_1_room();
RoomScript quest_route_2_room();
RoomScript quest_developers_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

// The route rooms of the quest: route 1, route 2 and the developers' route.
RoomScript quest_route_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript long_and_short_roads_room();

}  // namespace tt

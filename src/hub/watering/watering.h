#pragma once

#include "scene/room_script.h"

namespace tt {

// The daily watering tree.
RoomScript daily_watering_room();

}  // namespace tt

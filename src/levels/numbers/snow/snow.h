#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript snow_room();

}  // namespace tt

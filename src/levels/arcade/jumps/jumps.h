#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript jumps_room();

}  // namespace tt

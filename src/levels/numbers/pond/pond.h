#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript pond_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript clock_room();

}  // namespace tt

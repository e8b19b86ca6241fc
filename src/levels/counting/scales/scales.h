#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript scales_room();

}  // namespace tt

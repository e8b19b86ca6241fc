#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript stump_jump_room();

}  // namespace tt

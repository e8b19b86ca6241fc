#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript tree_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript padlocks_room();

}  // namespace tt

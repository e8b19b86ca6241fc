#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript mole_room();

}  // namespace tt

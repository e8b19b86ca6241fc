#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript stones_room();

}  // namespace tt

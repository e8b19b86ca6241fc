#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript lake_room();

}  // namespace tt

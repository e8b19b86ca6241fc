#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript fog_room();

}  // namespace tt

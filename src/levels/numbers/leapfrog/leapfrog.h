#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript leapfrog_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript cracking_nuts_room();

}  // namespace tt

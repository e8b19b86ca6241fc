#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript start_room();

}  // namespace tt

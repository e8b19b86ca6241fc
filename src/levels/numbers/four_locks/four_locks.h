#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript four_locks_room();

}  // namespace tt

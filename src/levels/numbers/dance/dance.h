#pragma once

#include "scene/room_script.h"

namespace tt {

// All the numbers dance to music, and the one that the child taps goes to be polished.
RoomScript dance_room();

}  // namespace tt

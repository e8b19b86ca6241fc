#pragma once

#include "scene/room_script.h"

namespace tt {

// The number comes out of the bag muddy, and the child soaps, rinses and dries it.
RoomScript bathroom_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

// The number is crumpled and sticky with jam, and the child rolls it smooth.
RoomScript iron_room();

}  // namespace tt

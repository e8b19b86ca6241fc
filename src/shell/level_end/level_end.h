#pragma once

#include "scene/room_script.h"

namespace tt {

// Where `end_level` leads: the level's rewards, then the way on to the next.
RoomScript level_end_room();

}  // namespace tt

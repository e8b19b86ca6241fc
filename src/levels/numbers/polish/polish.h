#pragma once

#include "scene/room_script.h"

namespace tt {

// The child wipes the dust off a number, waxes it and polishes it, and the next number comes, round and round.
RoomScript polish_room();

}  // namespace tt

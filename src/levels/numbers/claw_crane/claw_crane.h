#pragma once

#include "scene/room_script.h"

namespace tt {

// Number 15 in the ball pool of a claw machine. No room of the chain holds it: the scene brings its own pictures.
RoomScript claw_crane_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript fireflies_room();

}  // namespace tt

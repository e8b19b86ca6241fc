#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript canal_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript popit_iron_room();

}  // namespace tt

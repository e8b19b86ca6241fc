#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript volcano_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript sea_room();

}  // namespace tt

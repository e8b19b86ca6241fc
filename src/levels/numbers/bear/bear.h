#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript bear_room();

}  // namespace tt

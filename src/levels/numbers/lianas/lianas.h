#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript lianas_room();

}  // namespace tt

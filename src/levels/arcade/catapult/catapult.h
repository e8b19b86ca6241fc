#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript catapult_room();

}  // namespace tt

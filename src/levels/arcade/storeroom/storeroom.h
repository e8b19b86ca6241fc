#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript storeroom_room();

}  // namespace tt

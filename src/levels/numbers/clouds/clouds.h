#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript clouds_room();

}  // namespace tt

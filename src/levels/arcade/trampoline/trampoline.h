#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript trampoline_room();

}  // namespace tt

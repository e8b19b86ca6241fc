#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript basket_sums_room();

}  // namespace tt

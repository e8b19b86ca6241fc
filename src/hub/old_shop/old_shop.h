#pragma once

#include "scene/room_script.h"

namespace tt {

// The older furniture shop, which no screen leads to.
RoomScript old_furniture_shop_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript hidden_sum_room();

}  // namespace tt

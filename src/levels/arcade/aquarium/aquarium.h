#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript aquarium_room();

}  // namespace tt

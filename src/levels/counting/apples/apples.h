/*
 * Offers the room where a big and a small apple are compared.
 */
#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript big_and_small_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

// The showroom: the squirrel on her podium, and a carousel of costumes to buy and put on.
RoomScript showroom_room();

}  // namespace tt

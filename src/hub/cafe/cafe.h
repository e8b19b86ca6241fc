#pragma once

#include "scene/room_script.h"

namespace tt {

// The cafe: nuts buy food from a carousel of cards, and the squirrel eats it at her table.
RoomScript cafe_room();

}  // namespace tt

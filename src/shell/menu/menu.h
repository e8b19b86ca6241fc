#pragma once

#include "scene/room_script.h"

namespace tt {

// Where the child chooses a level, and where every way back ends.
RoomScript menu_room();

// The parents' page, over which the menu's popups may come up too.
RoomScript parents_room();

}  // namespace tt

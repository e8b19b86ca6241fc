#pragma once

#include "scene/room_script.h"

namespace tt {

// The numbers track opens with three scenes in a row: the wind blows the numbers off the clock, they land all over
// the map, and time freezes. It closes with the thaw.
RoomScript intro_room();
RoomScript map_room();
RoomScript freeze_room();
RoomScript outro_room();

// The counting track opens on the squirrel's empty pantry and closes on the full one.
RoomScript counting_intro_room();
RoomScript counting_outro_room();

}  // namespace tt

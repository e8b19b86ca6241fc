/*
 * Offers the script of the room that MushroomCards controls.
 */
#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript mushroom_cards_room();

}  // namespace tt

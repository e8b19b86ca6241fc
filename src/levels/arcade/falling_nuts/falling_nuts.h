/*
 * Declares the room script for the level of falling nuts.
 */
#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript falling_nuts_room();

}  // namespace tt

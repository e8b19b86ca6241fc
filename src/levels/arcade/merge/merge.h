/*
 * Gives other code the merge kitchen's room as a RoomScript.
 */
#pragma once

#include "scene/room_script.h"

namespace tt {

RoomScript merge_kitchen_room();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

// The logo, behind which the saves are read and the services start. It leads to the menu or the choice of language.
RoomScript start_room();

}  // namespace tt

#pragma once

#include <optional>

#include "core/rooms.h"
#include "scene/room_script.h"

namespace tt {

// A developer may start in another room than the menu.
struct BootDestination {
    std::optional<Room> room;
};

// The logo, behind which the saves are read and the services start. It leads to the menu or the choice of language.
RoomScript start_room();

}  // namespace tt

#pragma once

#include "core/rooms.h"

namespace tt {

void define_rooms(Game& game);

}  // namespace tt

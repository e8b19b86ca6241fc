#pragma once

#include <optional>
#include <vector>

#include "core/rooms.h"

namespace tt {

void define_rooms(Game& game);

// One way to enter a room.
struct Visit {
    Room room;
    std::optional<int> number;
};

// Every built room but the start room, once for each number that it serves. Tests and the benchmark go by this.
std::vector<Visit> every_visit();

}  // namespace tt

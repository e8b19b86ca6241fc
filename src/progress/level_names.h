#pragma once

#include <string>
#include <string_view>

#include "core/rooms.h"

namespace tt {

// How analytics knows a room. Any of the texts may be empty.
struct LevelName {
    Room room;
    std::string_view metrics_name;
    std::string_view type;
    std::string_view description;
};

LevelName level_name(Room room);

// The later stages of a number and the end-of-level screen give the level that led there; a room without a name for
// analytics gives its own.
std::string level_analytics_name(Game& game, Room room);

}  // namespace tt

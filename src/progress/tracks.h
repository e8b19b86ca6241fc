#pragma once

#include <optional>
#include <span>

#include "core/rooms.h"

namespace tt {

// A track's levels in the order in which a new player meets them.
std::span<const Room> first_play_order(Track track);

// The room under which a level is listed: the cooking level has three.
Room listed_room(Room room);

std::optional<Track> track_of(Room room);

// The number that a rescue scene frees.
std::optional<int> set_of(Room room);

// The rooms that a rescued number goes through: washing, ironing and the clock.
bool is_number_stage(Room room);

bool is_platformer_track(Room room);

}  // namespace tt

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "scene/room_script.h"

namespace tt {

// The five track rooms and the developers' room: the garage, then the ride in the same room.
RoomScript ride_room();
// The developers' room rides track 1 on the scooter at once.
RoomScript ride_without_garage_room();

// The digits of a ride room's name, which number its track; empty when it has none.
std::string track_digits(std::string_view room_name);
// The track of a ride's room: its digits, 1 when it has none.
int track_number(std::string_view room_name);

// The slots of the pictures that the road shows as it starts on every track, but for the rider's.
std::span<const std::string_view> road_opening_pictures();

// The garage's hand-over: the ride of this room starts in place, on the named transport.
void start_ride(Game& game, Vec2 at, double depth, std::string_view transport);

}  // namespace tt

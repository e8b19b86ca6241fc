#pragma once

#include "core/rooms.h"
#include "platform/ads.h"

// Where and when ads may be shown.
namespace tt {

bool is_banner_room(Game& game, Room room);
// The corner or edge that the room's layout leaves free.
BannerPlace banner_place_in(Room room);
// In pixels.
Rect banner_area(BannerPlace place, Vec2 banner_size, Vec2 display_size);

bool allows_interstitial(Room left, Room entered);

}  // namespace tt

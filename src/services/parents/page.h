#pragma once

#include "scene/room_script.h"

namespace tt {

// The parents' corner: a thank-you, the way into the game, and the terms and the privacy policy.
void build_parents_page(Game& game);

// The plain pages that it replaced. No button leads to them any more.
RoomScript older_android_page();
RoomScript older_ios_page();

}  // namespace tt

#pragma once

#include "scene/room_script.h"

namespace tt {

// Pauses the menu and shows the reward over a picture of it. The menu is resumed once the child has taken the nuts.
void open_daily_reward(Game& game);

RoomScript daily_reward_room();

}  // namespace tt

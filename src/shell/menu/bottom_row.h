#pragma once

namespace tt {

class Game;

// The buttons under the carousel: the two track switches, then the hub's and the watering tree's when they are due.
void create_bottom_row(Game& game);

}  // namespace tt

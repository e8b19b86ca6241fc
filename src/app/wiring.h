#pragma once

namespace tt {

class Game;

// Connects what lower layers announce to what higher layers do about it.
void wire(Game& game);

}  // namespace tt

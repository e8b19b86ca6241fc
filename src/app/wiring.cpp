#include "app/wiring.h"

#include "engine/game.h"

namespace tt {

void wire(Game& /*game*/) {}

}  // namespace tt

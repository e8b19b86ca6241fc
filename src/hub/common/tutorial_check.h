#pragma once

#include <string_view>

namespace tt {

class Game;

// Whether the named tutorial is due: "showroom" or "showroom_v2", "interrior", or "cafe". Any other name is a
// mistake, logged and answered with no.
bool check_if_tutorial_available(Game& game, std::string_view name);

}  // namespace tt

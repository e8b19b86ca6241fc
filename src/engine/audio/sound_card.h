#pragma once

#include <memory>

#include "engine/audio/backend.h"

namespace tt {

class Log;

// The machine's sound card or, with a warning, a simulation of one, so that the game still plays.
std::unique_ptr<AudioBackend> open_sound_card(Log& log);

}  // namespace tt

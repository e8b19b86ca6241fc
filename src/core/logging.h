#pragma once

#include <string_view>

#include "engine/base/signal.h"

namespace tt {

class Game;

enum class LogLevel { debug = 1, info, warning, error };

// The lines that `logging` writes, for whoever shows them.
struct DebugOutput {
    explicit DebugOutput(const Game& game);

    LogLevel debug_level;
    Signal<std::string_view> printed;
};

// A developer's note, which the crash log keeps too.
void log_debug(Game& game, std::string_view text);

// A line with the time and the running handler, if `level` reaches `debug_level`.
void logging(Game& game, LogLevel level, std::string_view message);

}  // namespace tt

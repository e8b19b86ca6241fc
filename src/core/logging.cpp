/*
 * Sends developer notes to the game's log, and formats levelled lines with the time and the
 * running event for whoever listens to DebugOutput. The starting threshold depends on whether the
 * game runs for a developer.
 */
#include "core/logging.h"

#include <fmt/core.h>

#include <array>

#include "engine/game.h"

namespace tt {

DebugOutput::DebugOutput(const Game& game) : debug_level(game.developer ? LogLevel::debug : LogLevel::warning) {}

void log_debug(Game& game, std::string_view text) { game.log.note(text); }

void logging(Game& game, LogLevel level, std::string_view message) {
    const auto& output = game.state<DebugOutput>();
    if (level < output.debug_level) return;

    constexpr std::array tags{"DEBUG", "INFO", "WARNING", "ERROR"};
    const auto now = game.clock.now().fields();
    const auto [instance, event] = game.world.running();
    // Levels count from 1 and tags from 0, so warning (3) picks index 2. Outside any object the
    // name is "none".
    output.printed(fmt::format("[{:02}:{:02}:{:02}] [{}] [OBJECT : {}] [EVENT : {}] {}", now.hour, now.minute,
                               now.second, tags.at(static_cast<int>(level) - 1),
                               instance != nullptr ? instance->type().name() : "none", static_cast<int>(event),
                               message));
}

}  // namespace tt

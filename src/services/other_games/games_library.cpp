/*
 * Chooses the library of other games and provides the one made of test games. With test_ads off
 * the choice is the base library, which has no games. The test library builds its list once and
 * asks the host at every count and next what is installed, so a game installed meanwhile drops out
 * without a rebuild.
 */
#include "services/other_games/games_library.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/game.h"
#include "platform/platform.h"

namespace tt {

TestGamesLibrary::TestGamesLibrary(MessageQueue& messages, const Host& host, std::string link,
                                   const std::filesystem::path& assets, int games)
    : messages_(messages), host_(host) {
    for (int number = 1; number <= games; ++number) {
        const std::string picture = fmt::format("sd/menu_assets/brisset/test_games/test_game_{}.png", number);
        games_.push_back({link, fmt::format("com.tarnwick.test_game_{}", number), assets / picture});
    }
}

void TestGamesLibrary::start() { messages_.post(GamesLibraryReady{}); }

int TestGamesLibrary::count() const {
    return static_cast<int>(std::ranges::count_if(games_, [this](const OtherGame& game) { return !installed(game); }));
}

std::optional<OtherGame> TestGamesLibrary::next() {
    // Tries each game once at most, starting where the last call stopped. With the second of five
    // installed, the calls give 1, 3, 4, 5, 1. An empty list skips the loop, so the modulo never
    // meets zero.
    for (std::size_t tried = 0; tried < games_.size(); ++tried) {
        const OtherGame& game = games_[next_];
        next_ = (next_ + 1) % games_.size();
        if (!installed(game)) return game;
    }
    return std::nullopt;
}

bool TestGamesLibrary::installed(const OtherGame& game) const { return host_.is_installed(game.bundle); }

namespace {

std::unique_ptr<GamesLibrary> choose_library(Game& game) {
    Platform& platform = game.state<Platform>();
    if (!platform.config.test_ads) return std::make_unique<GamesLibrary>();
    const Config& config = platform.config;
    const std::string& page = platform.device.is_ios() ? config.developer_page_ios : config.developer_page_android;
    return std::make_unique<TestGamesLibrary>(platform.messages, platform.device.host(), page, game.assets);
}

}  // namespace

OtherGames::OtherGames(Game& game) : library(choose_library(game)) {}

}  // namespace tt

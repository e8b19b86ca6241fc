#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tt {

class Game;
class Host;
class MessageQueue;

// The library has its list and can answer.
struct GamesLibraryReady {};

// One of the maker's other games.
struct OtherGame {
    std::string link;    // its store page
    std::string bundle;  // what the installed-app test asks about
    std::filesystem::path picture;
};

// The maker's library of its other games, which fills the plate. This one never has any.
class GamesLibrary {
public:
    virtual ~GamesLibrary() = default;

    // Sends `GamesLibraryReady` once it can answer.
    virtual void start() {}
    // How many the plate can show now: none that is installed.
    virtual int count() const { return 0; }
    // Each call the next of them, round and round; none when there is no game.
    virtual std::optional<OtherGame> next() { return std::nullopt; }
};

// With `test_ads`: a few plainly marked games, all leading to the developer page.
class TestGamesLibrary : public GamesLibrary {
public:
    static constexpr int usual_games = 5;

    TestGamesLibrary(MessageQueue& messages, const Host& host, std::string link, const std::filesystem::path& assets,
                     int games = usual_games);

    void start() override;
    int count() const override;
    std::optional<OtherGame> next() override;

private:
    bool installed(const OtherGame& game) const;

    MessageQueue& messages_;
    const Host& host_;
    std::vector<OtherGame> games_;
    std::size_t next_ = 0;
};

// The game's one library, chosen by the settings. A test may put its own in place before the boot.
struct OtherGames {
    explicit OtherGames(Game& game);

    std::unique_ptr<GamesLibrary> library;
};

}  // namespace tt

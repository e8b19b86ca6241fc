#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "core/rooms.h"
#include "engine/game.h"
#include "platform/host.h"

namespace tt {

class Window;

struct PlaytestOptions {
    Options game{.window = {1024, 512}};  // with no data folder, a fresh one is made and removed afterwards
    std::uint64_t seed = 1;
    DateTime date{{.year = 2026, .month = 6, .day = 1, .hour = 10}};
    std::string device_language = "en";
    std::shared_ptr<Host> host = std::make_shared<Host>();
    bool pictures = false;                                      // draw for real, off screen
    std::function<std::unique_ptr<AudioBackend>()> open_audio;  // without it, playing is simulated
};

struct PlayEvent {
    long frame = 0;
    std::string kind;  // room, voice, sound, analytics, url, fault or quit
    std::string name;
    std::string parameters;
};

// The whole game with no window, stepped from outside. Touches take the path of real ones.
class Playtest {
public:
    explicit Playtest(const PlaytestOptions& options);
    ~Playtest();

    Game& game() const { return *game_; }
    Room room() const { return current_room(*game_); }

    // Stops early if the game ends itself.
    void step(long frames = 1);

    // In room units of the view as it is now; the next frame sees them.
    void down(int finger, Vec2 at);
    void move(int finger, Vec2 to);
    void up(int finger);
    void key(const std::string& name);
    // The key stays down from `hold` to `release`.
    void hold(const std::string& name);
    void release(const std::string& name);
    // As a keyboard types it.
    void type(const std::string& text);
    void back() { game_->input.press_back(); }

    // The ordinary room change, as a menu card would make it. Before the boot is over it first lets that finish.
    void enter(Room room, std::optional<int> set = {});

    // Throws std::runtime_error without pictures, or when the file cannot be written.
    void shot(const std::filesystem::path& file);

    // Everything that has happened; the caller clears what it has seen.
    std::vector<PlayEvent> events;
    Log log;
    std::function<void()> after_frame;

private:
    class ScratchFolder;

    Vec2 place_of(Vec2 point) const;
    void record(std::string_view kind, std::string_view name, std::string_view parameters = {});
    void listen();

    std::unique_ptr<ScratchFolder> scratch_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Game> game_;
};

}  // namespace tt

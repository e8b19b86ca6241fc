#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/state_groups.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/storage/clock.h"
#include "engine/storage/storage.h"
#include "engine/window/clipboard.h"
#include "engine/world/rooms.h"
#include "engine/world/world.h"

namespace tt {

struct Display {
    Vec2 window{1024, 512};  // pixels
    Vec2 port{1024, 512};    // pixels; what the view is drawn to
    double dpi = 96;
};

// Everything that a game takes from outside.
struct GameSetup {
    std::filesystem::path assets;
    std::filesystem::path data;
    std::uint64_t seed = 0;
    std::optional<DateTime> date;  // if set, the clock starts there and moves with the frames
    Display display;
    bool developer = false;
    Window* window = nullptr;             // without one, nothing is drawn for real
    std::unique_ptr<AudioBackend> audio;  // without one, playing is simulated
};

// Owns all state and runs the frames. The engine's own parts are members; the game's live in typed groups.
class Game {
public:
    Game(Log& game_log, GameSetup setup);

    // One frame.
    void step();
    long frame() const { return frame_; }

    void quit();
    bool has_quit() const { return has_quit_; }

    // The game's one T, made on first use: from `*this` if it takes a game, else by default.
    template <class T>
    T& state() {
        if (T* found = groups_.find<T>()) return *found;
        if constexpr (requires { T(*this); } && !std::is_aggregate_v<T>) {
            return groups_.emplace<T>(*this);
        } else if constexpr (std::is_default_constructible_v<T>) {
            return groups_.emplace<T>();
        } else {
            throw std::logic_error("a state group was used before it was added");
        }
    }
    template <class T, class... Args>
    T& add_state(Args&&... args) {
        return groups_.emplace<T>(std::forward<Args>(args)...);
    }

    // Runs `on_create` before it returns. With no depth the type keeps its own; `args` go to the constructor.
    template <class T, class... Args>
    Ref<T> create(Vec2 position = {}, std::optional<double> depth = {}, Args&&... args) {
        return world.create<T>(position, depth, std::forward<Args>(args)...);
    }
    template <class T, class... Args>
    Ref<T> create(const TypeName<T>& name, Vec2 position, std::optional<double> depth, Args&&... args) {
        return world.create(name, position, depth, std::forward<Args>(args)...);
    }

    // These cover the living instances of T and of its descendants, oldest first.
    template <class T, class Visit>
    void each(Visit&& visit) {
        world.each(T::object_type, [&](Instance& instance) { visit(static_cast<T&>(instance)); });
    }
    template <class T>
    Ref<T> find() const {
        return static_cast<T*>(world.first(T::object_type));
    }
    template <class T>
    std::vector<Ref<T>> all() {
        std::vector<Ref<T>> found;
        each<T>([&](T& instance) { found.emplace_back(&instance); });
        return found;
    }
    template <class T>
    int count() const {
        return world.count(T::object_type);
    }
    template <class T>
    bool exists() const {
        return world.first(T::object_type) != nullptr;
    }
    template <class T>
    void destroy_all() {
        world.each(T::object_type, [](Instance& instance) { instance.destroy(); });
    }

    Log& log;
    const std::filesystem::path assets;
    const bool developer;  // the developers' desktop build, with its keys, outlines and editors
    // Its outlines, marks and keys, which a room may switch off; for all others, never on. The keyboard stays for
    // the developer, who may switch them on again.
    bool developer_aids() const { return developer_aids_; }
    void set_developer_aids(bool on);
    Random random;
    Clock clock;
    Storage storage;
    Audio audio;
    Graphics graphics;
    Display display;
    Rect view{0, 0, 1024, 512};  // the part of the room that is on screen now
    Input input{view};
    std::unique_ptr<Clipboard> clipboard;  // the desktop's with a window, else the game's own
    Rooms rooms{*this};

    // Outside messages are delivered here.
    Signal<> frame_begins;
    // What an observer would notice, as a kind ("room", "voice", "sound", "quit") and a name.
    Signal<std::string_view, std::string_view> report;

private:
    StateGroups groups_;
    bool developer_aids_;

public:
    World world{*this};  // after all that instances use until they are freed
    // While it lives, it alone is updated and drawn: the game stands still under it, as under another app.
    Ref<Instance> cover;
    // While it lives, it takes the keys that type (see `is_typing_key`), and Backspace is no back key.
    Ref<Instance> text_taker;

private:
    template <class Handler>
    void visit(Event event, Handler handler);
    void play_frame();
    void animate();
    void run_timers();
    void press_keys();
    void collide();
    void draw();

    long frame_ = 0;
    bool has_quit_ = false;
};

// Letters, digits, signs, space, Enter and Backspace.
bool is_typing_key(std::string_view key);

template <class T, class... Args>
Ref<T> Instance::create(Vec2 at, std::optional<double> at_depth, Args&&... args) const {
    return game().create<T>(at, at_depth, std::forward<Args>(args)...);
}
template <class T, class... Args>
Ref<T> Instance::create(const TypeName<T>& name, Vec2 at, std::optional<double> at_depth, Args&&... args) const {
    return game().create(name, at, at_depth, std::forward<Args>(args)...);
}
template <class T>
Ref<T> Instance::find() const {
    return game().find<T>();
}
template <class T>
std::vector<Ref<T>> Instance::all() const {
    return game().all<T>();
}
template <class T, class Visit>
void Instance::each(Visit&& visit) const {
    game().each<T>(visit);
}
template <class T>
int Instance::count() const {
    return game().count<T>();
}
template <class T>
bool Instance::exists() const {
    return game().exists<T>();
}
template <class T>
void Instance::destroy_all() const {
    game().destroy_all<T>();
}
template <class T>
T& Instance::state() const {
    return game().state<T>();
}

}  // namespace tt

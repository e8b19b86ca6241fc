/*
 * Builds a game that is ready to run and translates window events into calls on its input, display
 * and message queue. In launch, the Platform state comes first, then the room scripts and the
 * wiring, and the move to the boot room comes last, so that everything is in place before a room
 * is entered. Afterwards deliver picks the Delivery overload that fits each event's type.
 */
#include "app/launch.h"

#include <fmt/core.h>

#include "app/room_table.h"
#include "app/wiring.h"
#include "core/logging.h"
#include "platform/platform.h"
#include "shell/boot/start.h"

namespace tt {
namespace {

struct Delivery {
    Game& game;

    void operator()(const FingerEvent& event) const {
        switch (event.kind) {
            case FingerEvent::Kind::down: return game.input.finger_down(event.finger, event.place);
            case FingerEvent::Kind::move: return game.input.finger_move(event.finger, event.place);
            case FingerEvent::Kind::up: return game.input.finger_up(event.finger);
        }
    }
    void operator()(const KeyEvent& event) const {
        if (!event.down) return game.input.key_up(event.name);
        // A developer's Esc is a key of the tools, and Backspace, unless it is deleting typed text, the back key.
        if (event.name == "escape" && !game.developer) return game.input.press_back();
        if (event.name == "backspace" && game.developer && !game.text_taker) game.input.press_back();
        // A developer's Backspace gets here as well, so it counts both as the back key and as a
        // key of its own.
        game.input.key_down(event.name);
    }
    void operator()(const TextEvent& event) const {
        if (game.input.has_keyboard) game.input.type_text(event.text);
    }
    void operator()(const WheelEvent& event) const { game.input.turn_wheel(event.notches); }
    void operator()(const FocusEvent& event) const {
        if (event.focused) game.state<Platform>().messages.post(AppResumed{});
    }
    // The room that is running keeps its shape between bars; the next one is fitted to the new window.
    void operator()(const ResizeEvent& event) const {
        // A side below one pixel would shrink the port to nothing, and the next resize would then
        // divide by that zero.
        if (event.pixels.x < 1 || event.pixels.y < 1) return;
        Display& display = game.display;
        display.window = event.pixels;
        // The smaller ratio keeps the port's shape and fits it inside the window: a 1280x720 port
        // in a 1920x900 window grows by min(1.5, 1.25) = 1.25 to 1600x900.
        display.port = display.port * std::min(event.pixels.x / display.port.x, event.pixels.y / display.port.y);
    }
    void operator()(const QuitEvent& /*event*/) const { game.quit(); }
};

auto printer(const char* prefix) {
    // Only the pointer is captured, so the prefix must outlive the connection; the callers pass
    // string literals.
    return [prefix](std::string_view line) { std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr); };
}

}  // namespace

std::unique_ptr<Game> launch(Log& log, GameSetup setup, const Config& config, const DeviceOptions& device,
                             std::optional<Room> first_room) {
    auto game = std::make_unique<Game>(log, std::move(setup));
    if (game->developer) game->state<BootDestination>().room = first_room;
    auto& platform = game->add_state<Platform>(config, game->storage, log, game->assets.string(), device);
    game->frame_begins.connect([&platform] { platform.begin_frame(); });
    define_rooms(*game);
    wire(*game);
    room_goto(*game, Room::boot);
    return game;
}

void deliver(Game& game, const WindowEvent& event) { std::visit(Delivery{game}, event); }

void print_log(Log& log, bool developer) {
    log.warning.connect(printer("warning: "));
    log.fault.connect(printer("fault: "));
    if (!developer) return;
    log.note.connect(printer(""));
    log.trace.connect(printer(""));
}

void print_debug_output(Game& game) { game.state<DebugOutput>().printed.connect(printer("")); }

}  // namespace tt

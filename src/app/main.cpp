/*
 * Runs the game as a program: main reads the command line, play opens the window and the data
 * folder and launches the game, and run_frames repeats events, step and sleep until the game has
 * quit. An std::exception from any of these ends in main's handler, which prints one line and
 * returns 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/launch.h"
#include "app/options.h"
#include "engine/audio/sound_card.h"
#include "engine/storage/folder_lock.h"
#include "engine/window/window.h"

namespace tt {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Whole nanoseconds, with the fraction dropped: 60 frames per second would give 16,666,666.
constexpr auto frame_time = std::chrono::nanoseconds(std::chrono::seconds(1)) / frames_per_second;

std::filesystem::path data_folder(const Options& options) {
    const std::filesystem::path folder = options.data_dir.empty() ? user_data_folder() : options.data_dir.string();
    if (folder.empty()) throw std::runtime_error("this system names no folder for saves; give --data-dir");
    return folder;
}

void run_frames(Game& game, Window& window) {
    auto next_frame = SteadyClock::now();
    while (!game.has_quit()) {
        for (const WindowEvent& event : window.poll()) deliver(game, event);
        game.step();
        // After a long frame the game goes on at its usual pace instead of racing to catch up.
        next_frame = std::max(next_frame + frame_time, SteadyClock::now());
        // With 16 ms frames, a frame due at 100 ms whose step ends at 150 ms sets next_frame to
        // 150 rather than 116; this sleep returns at once and the next frame is due at 166.
        std::this_thread::sleep_until(next_frame);
    }
}

void play(const Options& options) {
    const Config config = options.config.empty() ? Config{} : Config::load(options.config);
    const std::filesystem::path assets = find_assets(options);
    Log log;
    print_log(log, options.developer);

    // The log, the window and the lock are declared before the game, so they are destroyed after
    // it; the game is given a reference to the log and a bare pointer to the window.
    Window window({"Tallytail", static_cast<int>(options.window.x), static_cast<int>(options.window.y)});
    if (const auto icon = read_png(assets / "icon.png")) window.set_icon(*icon);

    const std::filesystem::path data = data_folder(options);
    const FolderLock lock(data);
    GameSetup setup{.assets = assets,
                    .data = data,
                    .seed = std::random_device{}(),
                    .display = {.window = window.pixel_size(), .dpi = window.dpi()},
                    .developer = options.developer,
                    .window = &window,
                    .audio = open_sound_card(log)};
    const auto game = launch(log, std::move(setup), config,
                             {.os = options.platform, .developer = options.developer, .host = make_system_host()},
                             options.first_room);
    print_debug_output(*game);
    run_frames(*game, window);
}

}  // namespace
}  // namespace tt

int main(int argc, char** argv) try {
    CLI::App command_line("A squirrel teaches children the numbers 0 to 20. Escape is the back key.", "tallytail");
    tt::Options options;
    tt::add_options(command_line, options);
    if (const auto status = tt::parse(command_line, argc, argv)) return *status;
    tt::play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tallytail: {}\n", error.what());
    return 1;
}

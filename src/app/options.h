#pragma once

#include <filesystem>
#include <optional>

#include "core/rooms.h"
#include "engine/base/geometry.h"
#include "platform/device.h"

namespace CLI {
class App;
}

namespace tt {

// What the game and its playtest driver both take from the command line.
struct Options {
    std::filesystem::path data_dir;  // empty: the program chooses
    std::filesystem::path assets;    // empty: beside the program, or where it was installed
    std::filesystem::path config;    // empty: no address and no key is set
    Vec2 window{1280, 720};
    Os platform = Os::other;
    bool developer = false;
    std::optional<Room> first_room;  // after the boot, with --developer
};

void add_options(CLI::App& command_line, Options& options);

// Nothing when the program should go on, else its exit status: the help or one line of complaint has been printed.
std::optional<int> parse(CLI::App& command_line, int argc, char** argv);

// Throws std::runtime_error, with one line for the user, when the folder holds no baked assets.
std::filesystem::path find_assets(const Options& options);

}  // namespace tt

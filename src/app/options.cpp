/*
 * Declares the command-line options, parses them into Options and finds the asset folder. The
 * handlers given to add_options run later, inside parse, and what they throw as a
 * CLI::ValidationError becomes a one-line complaint and an exit status there. A failed asset
 * search throws std::runtime_error instead, as it happens after parsing.
 */
#include "app/options.h"

#include <SDL.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <sstream>

namespace tt {
namespace {

constexpr int longest_window_side = 8192;
constexpr int usage_status = 2;

Vec2 window_size(const std::string& text) {
    std::istringstream fields(text);
    int width = 0;
    int height = 0;
    char by = 0;
    // Reading the height must reach the end of the text: "1280x720" passes, while "1280x720p"
    // leaves a letter unread and fails.
    const bool well_formed = fields >> width >> by >> height && by == 'x' && fields.eof();
    if (!well_formed || std::min(width, height) < 1 || std::max(width, height) > longest_window_side) {
        throw CLI::ValidationError("--window", "expected a size such as 1280x720, not " + text);
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::filesystem::path program_folder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    // SDL gives null when it cannot tell the folder, and the working directory stands in. The path
    // copies the text before the buffer is freed.
    return folder ? folder.get() : ".";
}

bool holds_assets(const std::filesystem::path& folder) {
    // With an error code to fill, a folder that is missing or cannot be read counts as holding no
    // assets instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_directory(folder / "builtin", ignored);
}

}  // namespace

// The options are bound by reference, so `options` must still exist when parse is called.
void add_options(CLI::App& command_line, Options& options) {
    command_line.add_option("--data-dir", options.data_dir, "Where saves, logs and language packs are kept")
        ->type_name("DIR");
    command_line.add_option("--assets", options.assets, "The baked pictures and sounds (default: beside the program)")
        ->type_name("DIR");
    command_line.add_option("--config", options.config, "Settings file with the outside services' addresses and keys")
        ->type_name("FILE");
    command_line
        .add_option_function<std::string>(
            "--window", [&options](const std::string& text) { options.window = window_size(text); },
            fmt::format("The window's size in pixels (default: {}x{})", options.window.x, options.window.y))
        ->type_name("WxH");
    command_line
        .add_option_function<std::string>(
            "--platform",
            [&options](const std::string& name) {
                // The membership check below runs before this handler, so the last branch only
                // sees "other".
                options.platform = name == "android" ? Os::android : name == "ios" ? Os::ios : Os::other;
            },
            "Behave as the build for that system does (default: other)")
        ->check(CLI::IsMember({"other", "android", "ios"}))
        ->type_name("NAME");
    command_line.add_flag("--developer", options.developer, "The developers' build: keyboard, outlines, full log");
    command_line
        .add_option_function<std::string>(
            "--room",
            [&options](const std::string& name) {
                options.first_room = find_room(name);
                if (!options.first_room) throw CLI::ValidationError("--room", "no room is called " + name);
            },
            "With --developer, the room to start in after the boot, such as rm_platformer_debug")
        ->type_name("NAME");
}

std::optional<int> parse(CLI::App& command_line, int argc, char** argv) {
    try {
        command_line.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Success is itself a ParseError, so it must be caught first, or a request for help would
        // be reported as a mistake.
        return command_line.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", command_line.get_name(), error.what());
        return usage_status;
    }
}

std::filesystem::path find_assets(const Options& options) {
    const std::filesystem::path folder = options.assets.empty() ? program_folder() / "assets" : options.assets;
    if (holds_assets(folder)) return std::filesystem::absolute(folder);
    const std::filesystem::path installed = (program_folder() / "../share/tallytail/assets").lexically_normal();
    // The installed folder is tried only when no folder was named, so a mistyped --assets fails
    // instead of quietly using other files. A program in /usr/bin looks in
    // /usr/share/tallytail/assets.
    if (options.assets.empty() && holds_assets(installed)) return installed;
    throw std::runtime_error(fmt::format("no assets in {}; build the game, or give --assets", folder.string()));
}

}  // namespace tt

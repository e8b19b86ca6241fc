#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace tt {

struct Config;
class Device;
class Log;

// Everything that leads out of the game. A link whose address is not set does nothing.
class Links {
public:
    Links(const Config& config, Device& device, Log& log, std::string assets_folder)
        : config_(config), device_(device), log_(log), assets_folder_(std::move(assets_folder)) {}

    // Web, mail and store addresses only: they may come from a server, which must not get to open local files.
    void open(const std::string& url);

    // In the language of `code`; in English where the game has no page in it.
    void open_terms(std::string_view code) { open_page("terms", code); }
    void open_privacy(std::string_view code) { open_page("privacy", code); }
    void open_store_page();
    void open_privacy_page();  // for the age screen
    void open_developer_page() { open(developer_page()); }
    bool has_developer_page() const { return !developer_page().empty(); }
    void write_to_support();

    Signal<std::string_view> opened;

private:
    const std::string& developer_page() const;
    void open_page(std::string_view name, std::string_view code);
    void hand_to_system(const std::string& url);

    const Config& config_;
    Device& device_;
    Log& log_;
    std::string assets_folder_;
};

}  // namespace tt

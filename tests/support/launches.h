#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "platform/platform.h"
#include "support/data_folder.h"

namespace tt {

// Games with no rooms and no boot, one after another on one data folder: for tests of what is kept between launches.
struct Launches : DataFolder {
    Game& relaunch(Config config = {}, const char* date = "2026-06-01T10:00:00") {
        running.reset();
        running = std::make_unique<Game>(log, GameSetup{.data = folder.path(), .date = DateTime::parse(date)});
        auto& platform = running->add_state<Platform>(std::move(config), storage, log, "");
        running->frame_begins.connect([&platform] { platform.begin_frame(); });
        platform.analytics.reported.connect([this](std::string_view name, std::string_view parameters) {
            events.push_back(std::string(name).append(" ").append(parameters));
        });
        return *running;
    }

    template <class T>
    T& state() {
        return (running ? *running : relaunch()).state<T>();
    }

    std::vector<std::string> take_events() { return std::exchange(events, {}); }

    std::unique_ptr<Game> running;
    std::vector<std::string> events;  // of analytics: the name, a blank, the parameters
};

}  // namespace tt

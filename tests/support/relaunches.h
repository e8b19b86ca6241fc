#pragma once

#include <filesystem>
#include <memory>

#include "support/player.h"
#include "support/temp_folder.h"

namespace tt {

// One child's device over days. A relaunch kills the running game: it starts on the files as they lay at that
// moment, and the old game's later writes go elsewhere. The clock moves on only between launches, a day at a time.
class Relaunches {
public:
    static constexpr DateTime::Fields first_morning{.year = 2026, .month = 6, .day = 1, .hour = 8};

    // The first launch is a fresh install's, unless the setup names a language.
    explicit Relaunches(PlayerSetup setup) : setup_(std::move(setup)) { setup_.options.date = morning(); }

    Player& launch() {
        const std::filesystem::path data = folder_.path() / std::to_string(++launches_);
        if (running_) std::filesystem::copy(setup_.options.game.data_dir, data, copy_all);
        setup_.options.game.data_dir = data;
        // Gone before the next starts: with two games in one process, the later one draws black pictures.
        running_.reset();
        running_ = std::make_unique<Player>(setup_);
        return *running_;
    }
    Player& kill_and_relaunch() {
        running_->forget_events();
        return launch();
    }
    Player& kill_and_relaunch_next_day() {
        ++days_gone_;
        setup_.options.date = morning();
        return kill_and_relaunch();
    }

    Player& player() const { return *running_; }

private:
    static constexpr auto copy_all = std::filesystem::copy_options::recursive;

    static constexpr int seconds_a_day = 24 * 60 * 60;

    DateTime morning() const { return DateTime(first_morning).plus_seconds(std::int64_t{days_gone_} * seconds_a_day); }

    PlayerSetup setup_;
    TempFolder folder_;
    std::unique_ptr<Player> running_;
    int launches_ = 0;
    int days_gone_ = 0;
};

}  // namespace tt

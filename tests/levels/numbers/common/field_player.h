#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/player.h"

namespace tt {

// What a player of the stepping field of 8 and 18 sees and hears of it.

// The columns' reports, in the order they were sent.
inline std::vector<std::string> column_reports(const Player& player) {
    std::vector<std::string> reports;
    for (const auto& report : player.analytics("numbers_all_session")) {
        if (report.find("open_row_") != std::string::npos) reports.push_back(report);
    }
    return reports;
}

// The tiles of one column, top first.
inline std::vector<Ref<Instance>> field_column(const Player& player, const char* tile_type, double x) {
    constexpr double half_a_column = 40;
    std::vector<Ref<Instance>> tiles;
    for (const auto& tile : player.instances(tile_type)) {
        if (std::abs(tile->position.x - x) < half_a_column) tiles.push_back(tile);
    }
    std::ranges::sort(tiles, {}, [](const Ref<Instance>& tile) { return tile->position.y; });
    return tiles;
}

}  // namespace tt

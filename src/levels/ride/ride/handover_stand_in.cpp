#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "core/logging.h"
#include "levels/ride/ride/ride.h"

// Until the ride itself is in, the garage's hand-over only leaves a note.
namespace tt {

int track_number(std::string_view room_name) {
    std::string digits;
    std::ranges::copy_if(room_name, std::back_inserter(digits), [](char c) { return std::isdigit(c) != 0; });
    return digits.empty() ? 1 : std::stoi(digits);
}

void start_ride(Game& game, Vec2 at, double depth, std::string_view transport) {
    log_debug(game, fmt::format("ride starts at {},{} depth {} on {}", at.x, at.y, depth, transport));
}

}  // namespace tt

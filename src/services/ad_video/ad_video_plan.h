#pragma once

#include <optional>
#include <string>

#include "core/rooms.h"

namespace tt {

class Game;

// Whether another game's video may follow a level, for an A/B test that the remote configuration switches on.
struct AdVideoPlan {
    bool enabled = false;
    int test_number = 0;  // names the screen's analytics event, "AB_test_<number>"
    Room next_room = Room::menu;
    std::optional<int> next_set;  // of the next level
    bool made = false;
};

struct AdVideoSetup {
    bool enable = false;
    int test_number = 0;
    Room next_room = Room::menu;
    std::string group;  // "a" or "b"; anything else keeps the saved one, or draws one
};

// Remakes the plan; when enabled, fixes the install's group for good and readies its video.
void init_ad_video(Game& game, const AdVideoSetup& setup = {});
// Once the remote configuration has answered or failed.
void init_ad_video_from_remote(Game& game);

// Shows the video on its way to `next_room`, or goes straight there. True when the video's screen is entered.
bool play_ad_video(Game& game, Room next_room, std::optional<int> next_set = {});

// "a" or "b"; "a" when the saved one is neither.
std::string ad_video_group(Game& game);

}  // namespace tt

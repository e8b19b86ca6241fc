#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

class Game;

// The languages that a developer steps through, one key press each; English is not among them.
std::string language_after(std::string_view code);
// Switches to the next one and enters the room again, so that everything speaks it.
void switch_to_next_language(Game& game);

// How full the squirrel is; not saved.
void change_fullness(Game& game, int by);
// Both tracks' furthest open level, within their bounds, saved at once.
void step_progress(Game& game, int by);
// The ending ceremony over the room, handed to the room's level controller where it has one.
void start_ceremony(Game& game);
// The picture on the screen, as "screenshot_<date and time>.png" in the data folder. False if it was not written.
bool save_screenshot(Game& game);
std::string screenshot_name(Game& game);

struct BonePoint {
    std::string bone;
    Vec2 at;
};
// Where the bones of the storeroom's numbers are, logged.
std::vector<BonePoint> dump_storeroom_bones(Game& game);

// The watering controller's counts, or nothing outside its room.
std::vector<std::string> watering_lines(Game& game);

}  // namespace tt

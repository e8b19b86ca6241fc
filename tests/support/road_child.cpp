#include "support/road_child.h"

#include "core/hints/hands.h"
#include "core/utilities.h"

namespace tt {
namespace {

using enum Room;

bool is_quest_room(Room room) { return one_of(room, quest_route_1, quest_route_2, quest_dungeon_1, quest_dungeon_2); }

}  // namespace

bool RoadChild::play_until(const std::function<bool()>& done, int most_frames) {
    const long end = player_.game().frame() + most_frames;
    while (player_.game().frame() < end && !done() && !player_.game().has_quit()) play();
    stick_.lift();
    return done();
}

void RoadChild::play() {
    const Room room = player_.room();
    if (is_quest_room(room) && stick_.steer()) return player_.wait();
    stick_.lift();
    std::ignore = player_.follow_hints_until([] { return false; }, 1);
}

}  // namespace tt

/*
 * Builds the room scripts of the quest's three routes, which share one controller type and one
 * size and differ only in the map file they load.
 */
#include "levels/quest/world/quest_rooms.h"

#include "levels/quest/common/quest_control.h"

namespace tt {
namespace {

RoomScript route_on(std::string map) {
    RoomScript script = controlled_by<QuestControl>();
    script.size = {4096, 3584};
    script.map = "sd/rm_rogalik_assets/maps/" + map + ".map.json";
    return script;
}

}  // namespace

RoomScript quest_route_1_room() { return route_on("route_1"); }
RoomScript quest_route_2_room() { return route_on("route_2"); }
RoomScript quest_developers_room() { return route_on("rogalik"); }

}  // namespace tt

#include "levels/quest/world/quest_rooms.h"

#include "levels/quest/common/quest_control.h"

namespace tt {

RoomScript quest_route_room() {
    RoomScript script = controlled_by<QuestControl>();
    script.size = {4096, 3584};
    return script;
}

}  // namespace tt

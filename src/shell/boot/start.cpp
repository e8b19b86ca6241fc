#include "shell/boot/start.h"

#include "core/touch/touch.h"
#include "scene/room_change.h"

namespace tt {

RoomScript start_room() {
    return {.creation_code = [](Game& game) {
        game.create<mtPool>(off_screen);
        room_goto_load(game, Room::rm_zagotovka);
    }};
}

}  // namespace tt

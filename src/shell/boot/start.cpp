#include "shell/boot/start.h"

#include "core/remote_config.h"
#include "core/sound/music.h"
#include "core/touch/touch.h"
#include "progress/analytics.h"
#include "scene/room_change.h"

namespace tt {

RoomScript start_room() {
    return {.creation_code = [](Game& game) {
        game.create<remote_config>(off_screen);
        game.create<mtPool>(off_screen);
        game.create<music_1>(off_screen);
        game.create<analytics>(off_screen);
        room_goto_load(game, Room::rm_zagotovka);
    }};
}

}  // namespace tt

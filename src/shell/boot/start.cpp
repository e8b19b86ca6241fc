#include "shell/boot/start.h"

#include "core/remote_config.h"
#include "core/sound/music.h"
#include "core/touch/touch.h"
#include "localisation/pack_state.h"
#include "progress/analytics.h"
#include "scene/room_change.h"

namespace tt {

RoomScript start_room() {
    return {.creation_code = [](Game& game) {
        set_up_languages(game);
        game.create<remote_config>(off_screen);
        game.create<mtPool>(off_screen);
        game.create<music_1>(off_screen);
        game.create<analytics>(off_screen);
        if (language_is_ready(game)) return room_goto_load(game, Room::rm_zagotovka);
        game.state<Settings>().drop_language();
        room_goto_load(game, Room::rm_langSel);
    }};
}

}  // namespace tt

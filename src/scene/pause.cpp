#include "scene/pause.h"

#include "core/sound/music.h"

namespace tt {

void RoomPause::go(Room visited) {
    start_room_ = room();
    pause_room_ = visited;
    game().rooms.keep = true;

    Audio& audio = game().audio;
    const auto music = find<Music>();
    const bool menu_music_plays = music && start_room_ == Room::menu && !audio.is_paused(music->sound);
    audio.pause_all();
    if (menu_music_plays) audio.resume(music->sound);
    room_goto(game(), visited);
}

// Being younger than all that it left standing, it is the last to start: they still see that their room was resumed.
void RoomPause::on_room_start() {
    if (room() == pause_room_) return;
    game().rooms.keep = false;
    game().audio.resume_all();
    destroy();
}

}  // namespace tt

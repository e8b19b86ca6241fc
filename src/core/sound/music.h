#pragma once

#include "core/actor.h"

namespace tt {

// The background music, for the whole run: the menu's tune, a game tune along the numbers' chain of rooms, and none
// elsewhere. It is lowered while the squirrel speaks.
class Music final : public Actor {
    OBJECT_TYPE(Music, Actor, "music_1");

    Music();

    // For the music switch, after it has changed the setting.
    void pause();
    void resume();

    void on_room_start() override { choose_track(); }
    void on_room_end() override;
    void on_update() override;

    SoundHandle sound;

private:
    void choose_track();
    void start(Sound track);
    void start_game_track();
    double usual_gain() const;

    bool follows_game_room_ = false;
    int voices_before_ = 0;  // voices in the last update
};

}  // namespace tt

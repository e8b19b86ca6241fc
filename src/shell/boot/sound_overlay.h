#pragma once

#include <string>

#include "core/actor.h"

namespace tt {

// For a developer checking what plays: the names of the last voice and the last sound, over the screen while `shows`
// is set (a developer sets it through the console; the developers' tools stay away while it is on at boot).
class SoundOverlay : public Actor {
    OBJECT_TYPE(SoundOverlay, Actor, "sound_dbg");

    SoundOverlay();
    void on_create() override;
    void on_draw_over(Canvas& canvas) override;
    std::vector<Field> fields() override;

    bool shows = false;
    std::string last_voice;
    std::string last_sound;
};

}  // namespace tt

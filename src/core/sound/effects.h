#pragma once

#include "core/sound/source.h"

namespace tt {

struct EffectOptions {
    bool loop = false;
    double gain = 1;
    double pitch = 1;
    double from = 0;  // seconds into the sound
    int priority = 10;
    bool use_session = true;  // false lets it play on into the next room
};

// Effects overlap freely. The handle is empty when nothing plays.
SoundHandle play_sound(Game& game, const SoundSource& effect, const EffectOptions& options = {});

// These two cover every playing of the effect.
bool effect_is_playing(Game& game, const SoundSource& effect);
void stop_sound(Game& game, const SoundSource& effect);

// The sound session is the effects of the current scene, which opens it at its start and stops it at its end.
void begin_sound_session(Game& game);
void add_to_sound_session(Game& game, SoundHandle sound);
void end_sound_session(Game& game);

}  // namespace tt

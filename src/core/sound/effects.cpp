/*
 * Starts effects and settles what will stop them. play_sound() finds the file, starts it if it may
 * be heard, and lists it in the session kept in the game's state unless told otherwise. A streamed
 * effect may also get a SoundPlayer, which stops it when the actor is destroyed.
 */
#include "core/sound/effects.h"

#include "core/logging.h"
#include "core/settings.h"
#include "engine/game.h"
#include "platform/platform.h"

namespace tt {
namespace {

constexpr int grab_vibration = 22;  // milliseconds

struct SoundSession {
    std::vector<SoundHandle> sounds;
};

// Ties a streamed effect to its room, so that no stream outlives a scene that forgot it.
class SoundPlayer final : public Instance {
    OBJECT_TYPE(SoundPlayer, Instance, "snd_actor");

    explicit SoundPlayer(SoundHandle sound) : sound_(sound) { visible = false; }
    ~SoundPlayer() override { game().audio.stop(sound_); }

    void on_update() override {
        // Hearing the sound refills the count to 10. Only the tenth silent update in a row brings
        // it to 0, so a short gap does not end the actor.
        silent_updates_left_ = game().audio.is_playing(sound_) ? silent_updates : silent_updates_left_ - 1;
        if (silent_updates_left_ < 1) destroy();
    }

private:
    static constexpr int silent_updates = 10;

    SoundHandle sound_;
    int silent_updates_left_ = silent_updates;
};

}  // namespace

SoundHandle play_sound(Game& game, const SoundSource& effect, const EffectOptions& options) {
    game.report("sound", effect.name);
    // Comes before the sound setting is looked at, so switching sound off does not take the pulse
    // away.
    if (effect.asset == Sound::grab) game.state<Platform>().device.vibration().pulse(grab_vibration);

    // Music tracks pass with sound switched off, because Music checks its own setting before it
    // starts them.
    const bool audible = game.state<Settings>().sound || (effect.asset && is_music(*effect.asset));
    const PlayOptions playing{options.loop, options.priority, options.gain, options.pitch, options.from};
    const SoundHandle sound = start_sound(game, effect, effect_file(game, effect), playing, audible);
    if (!sound) return {};

    // A streamed loop is tied to its room even when it stays out of the session.
    if (!effect.asset && (options.use_session || options.loop)) game.create<SoundPlayer>({}, {}, sound);
    if (options.use_session) add_to_sound_session(game, sound);
    return sound;
}

bool effect_is_playing(Game& game, const SoundSource& effect) {
    return game.audio.is_playing(effect_file(game, effect));
}

void stop_sound(Game& game, const SoundSource& effect) { game.audio.stop(effect_file(game, effect)); }

// A loop that began just before the session stays in it: nothing else would ever stop it.
void begin_sound_session(Game& game) {
    std::erase_if(game.state<SoundSession>().sounds, [&](SoundHandle sound) { return !game.audio.is_looping(sound); });
}

void add_to_sound_session(Game& game, SoundHandle sound) {
    auto& sounds = game.state<SoundSession>().sounds;
    // Ended sounds are dropped at each addition, which keeps the list short in a long scene.
    std::erase_if(sounds, [&](SoundHandle earlier) { return !game.audio.is_playing(earlier); });
    sounds.push_back(sound);
}

void end_sound_session(Game& game) {
    // The list is emptied as it is taken, so ending the session twice stops nothing more.
    for (const SoundHandle sound : std::exchange(game.state<SoundSession>().sounds, {})) {
        game.audio.stop(sound);
        log_debug(game, "SS stop:" + std::to_string(sound.id));
    }
}

}  // namespace tt

#include "core/sound/voices.h"

#include "core/settings.h"
#include "engine/game.h"

namespace tt {
namespace {

constexpr double fade_time = 40;  // milliseconds

void stop_voices_except(Game& game, const msplayer* spared) {
    game.each<msplayer>([&](msplayer& sequence) {
        if (&sequence != spared) sequence.destroy();
    });
    game.each<sound_actor>([](sound_actor& voice) { voice.stop(); });
}

Ref<sound_actor> speak(Game& game, const SoundSource& voice, Callback on_end, const VoiceOptions& options) {
    game.report("voice", voice.name);
    if (options.exclusive) game.each<sound_actor>([](sound_actor& earlier) { earlier.dismiss(); });
    const SoundHandle sound =
        start_sound(game, voice, voice_file(game, voice), {.loop = options.loop}, game.state<Settings>().sound);
    const auto actor = game.create<sound_actor>({}, {}, voice.name, sound, std::move(on_end), options);
    return sound ? actor : Ref<sound_actor>();
}

}  // namespace

sound_actor::sound_actor(std::string voice_name, SoundHandle playing, Callback on_end, const VoiceOptions& options)
    : name(std::move(voice_name)),
      sound(playing),
      on_end_(std::move(on_end)),
      updates_to_wait_(options.count + options.pause),
      loop_(options.loop) {
    visible = false;
}

void sound_actor::stop() { game().audio.stop(sound); }

void sound_actor::dismiss() {
    // Left to loop silently, it would keep its actor, and so the music lowered, for ever.
    if (loop_) game().audio.fade_out(sound, fade_time);
    game().audio.set_gain(sound, 0, fade_time);
    on_end_ = {};
    loop_ = false;
    dismissed_ = true;
}

void sound_actor::on_update() {
    if (loop_ || game().audio.is_playing(sound) || updates_to_wait_-- > 0) return;
    std::exchange(on_end_, {})();
    destroy();
}

void sound_actor::on_room_end() {
    if (game().rooms.keep) {
        persistent = false;  // it waits in the room, to go on when the child returns
    } else {
        dismiss();
    }
}

void sound_actor::release() {
    if (dismissed_) {
        game().audio.fade_out(sound, fade_time);
    } else {
        stop();
    }
}

msplayer::msplayer(std::vector<std::string> names, Callback on_end)
    : names_(std::move(names)), on_end_(std::move(on_end)) {
    visible = false;
}

void msplayer::speak_next() {
    if (next_ == names_.size()) return destroy();
    stop_voices_except(game(), this);
    speak(game(), names_[next_++], then(&msplayer::speak_next), {});
}

Ref<sound_actor> sndPlay(Game& game, const SoundSource& voice, Callback on_end, const VoiceOptions& options) {
    stop_voice(game);
    return speak(game, voice, std::move(on_end), options);
}

void sndPlay_m(Game& game, std::vector<std::string> names, Callback on_end) {
    game.create<msplayer>({}, {}, std::move(names), std::move(on_end));
}

void stop_voice(Game& game) { stop_voices_except(game, nullptr); }

std::string count_voice(int number) {
    const std::string family = number <= 5 ? "cg_2_counting_" : number <= 10 ? "cg_3_counting_" : "cg_5_counting_";
    return family + std::to_string(number);
}

}  // namespace tt

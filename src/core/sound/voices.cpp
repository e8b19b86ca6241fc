/*
 * Speaks lines through Voice actors, which wait for silence and then call back. stop() keeps a
 * line's callback, while dismiss() fades the line and drops it. A VoiceSequence chains its lines
 * by making speak_next() the callback of each, and sparing itself when it silences the others.
 */
#include "core/sound/voices.h"

#include "core/settings.h"
#include "engine/game.h"

namespace tt {
namespace {

constexpr double fade_time = 40;  // milliseconds

void stop_voices_except(Game& game, const VoiceSequence* spared) {
    game.each<VoiceSequence>([&](VoiceSequence& sequence) {
        if (&sequence != spared) sequence.destroy();
    });
    game.each<Voice>([](Voice& voice) { voice.stop(); });
}

Ref<Voice> speak(Game& game, const SoundSource& voice, Callback on_end, const VoiceOptions& options) {
    game.report("voice", voice.name);
    if (options.exclusive) game.each<Voice>([](Voice& earlier) { earlier.dismiss(); });
    const SoundHandle sound =
        start_sound(game, voice, voice_file(game, voice), {.loop = options.loop}, game.state<Settings>().sound);
    // The actor is made even without a sound, since it is what runs the callback; the caller just
    // gets no reference to it.
    const auto actor = game.create<Voice>({}, {}, voice.name, sound, std::move(on_end), options);
    return sound ? actor : Ref<Voice>();
}

}  // namespace

Voice::Voice(std::string voice_name, SoundHandle playing, Callback on_end, const VoiceOptions& options)
    : name(std::move(voice_name)),
      sound(playing),
      on_end_(std::move(on_end)),
      updates_to_wait_(options.count + options.pause),
      loop_(options.loop) {
    visible = false;
}

void Voice::stop() { game().audio.stop(sound); }

void Voice::dismiss() {
    // Left to loop silently, it would keep its actor, and so the music lowered, for ever.
    if (loop_) game().audio.fade_out(sound, fade_time);
    game().audio.set_gain(sound, 0, fade_time);
    on_end_ = {};
    loop_ = false;
    // Tells release() to let the fade finish, where stopping would cut it short.
    dismissed_ = true;
}

void Voice::on_update() {
    // The wait runs down only in silence. A count of 20 and a pause of 10 let 30 silent updates
    // pass, and the callback comes in the 31st.
    if (loop_ || game().audio.is_playing(sound) || updates_to_wait_-- > 0) return;
    // Taken out before it runs, so it cannot run a second time.
    std::exchange(on_end_, {})();
    destroy();
}

void Voice::on_room_end() {
    if (game().rooms.keep) {
        persistent = false;  // it waits in the room, to go on when the child returns
    } else {
        dismiss();
    }
}

void Voice::release() {
    if (dismissed_) {
        game().audio.fade_out(sound, fade_time);
    } else {
        stop();
    }
}

VoiceSequence::VoiceSequence(std::vector<std::string> names, Callback on_end)
    : names_(std::move(names)), on_end_(std::move(on_end)) {
    visible = false;
}

void VoiceSequence::speak_next() {
    // Reached from the last line's callback, or at once with an empty list. Destruction leads to
    // on_destroy(), which calls back.
    if (next_ == names_.size()) return destroy();
    stop_voices_except(game(), this);
    speak(game(), names_[next_++], then(&VoiceSequence::speak_next), {});
}

Ref<Voice> play_voice(Game& game, const SoundSource& voice, Callback on_end, const VoiceOptions& options) {
    stop_voice(game);
    return speak(game, voice, std::move(on_end), options);
}

void play_voices(Game& game, std::vector<std::string> names, Callback on_end) {
    game.create<VoiceSequence>({}, {}, std::move(names), std::move(on_end));
}

void stop_voice(Game& game) { stop_voices_except(game, nullptr); }

std::string count_voice(int number) {
    // 5 gives "cg_2_counting_5", 6 gives "cg_3_counting_6" and 11 gives "cg_5_counting_11".
    const std::string family = number <= 5 ? "cg_2_counting_" : number <= 10 ? "cg_3_counting_" : "cg_5_counting_";
    return family + std::to_string(number);
}

}  // namespace tt

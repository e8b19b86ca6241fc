#pragma once

#include <string>
#include <vector>

#include "core/sound/source.h"
#include "engine/world/instance.h"

namespace tt {

struct VoiceOptions {
    int pause = 0;           // frames from the voice's end to the callback
    int count = 0;           // silent frames before the voice counts as ended
    bool loop = false;       // it never ends
    bool exclusive = false;  // the voices that it cuts off lose their callbacks
};

// One spoken line. It calls back once the line is silent, whether that ended, was cut off or was never heard, so
// scenes run the same with sound off. Destroying it cuts the line without the callback.
class Voice final : public Instance {
    OBJECT_TYPE(Voice, Instance, "sound_actor");

    Voice(std::string voice_name, SoundHandle playing, Callback on_end, const VoiceOptions& options);
    ~Voice() override { release(); }

    const std::string name;
    const SoundHandle sound;

    // The callback follows as usual.
    void stop();
    // Fades out and forgets its callback.
    void dismiss();

    void on_update() override;
    void on_room_start() override { persistent = true; }
    void on_room_end() override;
    void on_destroy() override { release(); }

private:
    void release();

    Callback on_end_;
    int updates_to_wait_;
    bool loop_;
    bool dismissed_ = false;
};

// Speaks lines in turn. It calls back when it is destroyed, after the last line or because something cut it off.
class VoiceSequence final : public Instance {
    OBJECT_TYPE(VoiceSequence, Instance, "msplayer");

    VoiceSequence(std::vector<std::string> names, Callback on_end);

    void on_create() override { speak_next(); }
    void on_destroy() override { on_end_(); }

private:
    void speak_next();

    std::vector<std::string> names_;
    std::size_t next_ = 0;
    Callback on_end_;
};

// One voice is heard at a time: these cut off all others. The result is empty when nothing is heard.
Ref<Voice> play_voice(Game& game, const SoundSource& voice, Callback on_end = {}, const VoiceOptions& options = {});
void play_voices(Game& game, std::vector<std::string> names, Callback on_end = {});

// Sequences call back at once, single lines in their next update.
void stop_voice(Game& game);

// The name of the line that says `number`, from 1 to 20.
std::string count_voice(int number);

}  // namespace tt

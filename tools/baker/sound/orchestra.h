#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "baker/sound/clip.h"

namespace tt::bake {

// A General MIDI instrument.
struct Instrument {
    int bank = 0;
    int program = 0;
};
constexpr Instrument drum_kit{128, 0};

// By a name such as "marimba", or by number as "gm12".
std::optional<Instrument> instrument_named(std::string_view name);
// The key of the drum kit that plays, say, "snare".
std::optional<int> drum_key(std::string_view name);

// Plays the sound font through FluidSynth.
class Orchestra {
public:
    Orchestra();
    ~Orchestra();

    // One dry mono note, held for `length` seconds and left to die away. `key_at` is asked for times within that.
    Clip play_note(Instrument instrument, const std::function<double(double)>& key_at, double length);

    struct Performance {
        Clip clip;           // stereo, with the hall's echo ringing on
        double written = 0;  // seconds to the end of the last beat, if the tempo never changes
    };
    Performance play_midi(const std::filesystem::path& file);

private:
    struct Synth;
    std::unique_ptr<Synth> synth_;
};

}  // namespace tt::bake

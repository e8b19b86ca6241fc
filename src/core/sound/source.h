#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>

#include "core/sound/sounds.h"
#include "engine/audio/audio.h"

namespace tt {

class Game;

// What to play: a built-in sound, a streamed effect, or the name of a voice or of a file that is streamed.
struct SoundSource {
    SoundSource(Sound sound) : asset(sound), name(sound_name(sound)) {}
    SoundSource(Streamed effect) : name(streamed_name(effect)) {}
    template <std::convertible_to<std::string_view> Text>
    SoundSource(const Text& text) : name(text) {}

    std::optional<Sound> asset;
    std::string name;
};

// Both are empty for a spoken line while no language is chosen.
std::filesystem::path voice_file(Game& game, const SoundSource& voice);
std::filesystem::path effect_file(Game& game, const SoundSource& effect);

// Starts `source` from `file` if `audible`. Even if not, a missing file is a fault.
SoundHandle start_sound(Game& game, const SoundSource& source, const std::filesystem::path& file,
                        const PlayOptions& options, bool audible);

}  // namespace tt

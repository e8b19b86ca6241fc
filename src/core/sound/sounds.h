#pragma once

#include <optional>
#include <string_view>

namespace tt {

enum class Sound {
#define SOUND(name, number, ...) name = number,
#define STREAMED(name, ...)
#include "all_sounds.inc"
#undef STREAMED
#undef SOUND
};

// The effects that are streamed from mg_sfx/<given name>.ogg rather than held in memory.
enum class Streamed {
#define SOUND(name, number, ...)
#define STREAMED(name, ...) name,
#include "all_sounds.inc"
#undef STREAMED
#undef SOUND
};

// Empty for a number that is no sound.
std::string_view sound_name(Sound sound);
std::optional<Sound> find_sound(std::string_view name);
std::string_view streamed_name(Streamed effect);

// A later member of a numbered run.
constexpr Sound operator+(Sound first, int offset) { return static_cast<Sound>(static_cast<int>(first) + offset); }

constexpr bool is_music(Sound sound) { return sound >= Sound::menu_tune && sound <= Sound::game_tune_3; }

}  // namespace tt

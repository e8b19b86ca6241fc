#include "core/sound/sounds.h"

// SOUND(name, number) is known as "name"; SOUND(name, number, "given") by its given name, in files and logs alike.
// STREAMED(name) and STREAMED(name, "given") likewise.
#define TT_SOUND_GIVEN_NAME(name, ...) TT_SOUND_FIRST(__VA_ARGS__ __VA_OPT__(, ) #name)
#define TT_SOUND_FIRST(first, ...) first

namespace tt {

// As a switch, so that a number used twice does not compile.
std::string_view sound_name(Sound sound) {
    switch (sound) {
#define SOUND(name, number, ...) \
    case Sound::name:            \
        return TT_SOUND_GIVEN_NAME(name __VA_OPT__(, ) __VA_ARGS__);
#define STREAMED(name, ...)
#include "all_sounds.inc"
#undef STREAMED
#undef SOUND
    }
    return {};
}

std::optional<Sound> find_sound(std::string_view name) {
#define SOUND(member, number, ...) \
    if (name == TT_SOUND_GIVEN_NAME(member __VA_OPT__(, ) __VA_ARGS__)) return Sound::member;
#define STREAMED(name, ...)
#include "all_sounds.inc"
#undef STREAMED
#undef SOUND
    return std::nullopt;
}

std::string_view streamed_name(Streamed effect) {
    switch (effect) {
#define SOUND(name, number, ...)
#define STREAMED(name, ...) \
    case Streamed::name:    \
        return TT_SOUND_GIVEN_NAME(name __VA_OPT__(, ) __VA_ARGS__);
#include "all_sounds.inc"
#undef STREAMED
#undef SOUND
    }
    return {};
}

}  // namespace tt

#include "core/sound/sounds.h"

namespace tt {

// As a switch, so that a number used twice does not compile.
std::string_view sound_name(Sound sound) {
    switch (sound) {
#define SOUND(name, number) \
    case Sound::name:       \
        return #name;
#define STREAMED(name)
#include "all_sounds.inc"
#undef STREAMED
#undef SOUND
    }
    return {};
}

std::optional<Sound> find_sound(std::string_view name) {
#define SOUND(member, number) \
    if (name == #member) return Sound::member;
#define STREAMED(name)
#include "all_sounds.inc"
#undef STREAMED
#undef SOUND
    return std::nullopt;
}

std::string_view streamed_name(Streamed effect) {
    switch (effect) {
#define SOUND(name, number)
#define STREAMED(name)   \
    case Streamed::name: \
        return #name;
#include "all_sounds.inc"
#undef STREAMED
#undef SOUND
    }
    return {};
}

}  // namespace tt

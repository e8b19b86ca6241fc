#include "core/sound/sounds.h"

namespace tt {

// As a switch, so that a number used twice does not compile.
std::string_view sound_name(Sound sound) {
    switch (sound) {
#define SOUND(name, number) \
    case Sound::name:       \
        return #name;
#include "all_sounds.inc"
#undef SOUND
    }
    return {};
}

std::optional<Sound> find_sound(std::string_view name) {
#define SOUND(member, number) \
    if (name == #member) return Sound::member;
#include "all_sounds.inc"
#undef SOUND
    return std::nullopt;
}

}  // namespace tt

#pragma once

#include <string>
#include <string_view>

namespace tt::bake {

// espeak-ng has the sounds and tones of Thai but cannot read its script. So Thai lines are written in Paiboon
// romanisation ("gèng mâak!"), which this turns into espeak-ng's phonemes. Numbers up to 99 may be digits.
// Throws std::runtime_error on anything else.
std::string thai_phonemes(std::string_view romanised);

}  // namespace tt::bake

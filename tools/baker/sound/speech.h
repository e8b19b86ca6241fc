#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "baker/sound/clip.h"

namespace tt::bake {

// The squirrel saying `text`; a `pace` of 1 is her usual one.
// Throws std::runtime_error when the synthesiser would get it wrong.
Clip synthesise_speech(std::string_view language, const std::string& text, double pace,
                       const std::filesystem::path& scratch);

// Trims and levels a line, synthesised or recorded, and hurries it a little if it must. Throws if it still overruns.
Clip finish_speech(Clip clip, std::optional<double> limit, const std::filesystem::path& scratch);

}  // namespace tt::bake

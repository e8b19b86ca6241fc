#pragma once

#include <filesystem>
#include <string>

#include "baker/sound/clip.h"

namespace tt::bake {

// Plays a tune in ABC notation. With a line "% loop" its end leads back into its start.
// Throws std::runtime_error on anything that abc2midi complains of, such as a bar of the wrong length.
Clip make_tune(const std::string& abc, const std::filesystem::path& scratch);

}  // namespace tt::bake

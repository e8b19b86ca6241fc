#pragma once

#include <filesystem>
#include <string>

namespace tt::bake {

// An HTS voice file whose pitch is raised by `semitones` throughout, leaving the shape of the throat as it was.
// Throws std::runtime_error if the file is not laid out as expected.
std::string raise_voice_pitch(const std::string& voice, double semitones);

}  // namespace tt::bake

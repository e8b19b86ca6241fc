#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace tt::bake {

class Plan;

// Voices with their language packs, effects and tunes.
void plan_sound(Plan& plan);

// A table of the baked voices whose names start with `prefix`: seconds in each language. Then the same for effects
// and tunes.
void print_sound_lengths(const std::filesystem::path& assets, std::string_view prefix, std::ostream& out);

// Every voice's name, its limit in seconds (0 for none) and its words in `language`, a line each, parted by tabs:
// what a recogniser is to hear. Throws on an unknown language or a faulty script.
void print_voice_texts(const std::filesystem::path& content, std::string_view language, std::ostream& out);

}  // namespace tt::bake

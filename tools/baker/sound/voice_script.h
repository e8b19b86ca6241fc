#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt::bake {

// English, which ships with the game, comes first.
constexpr std::array<std::string_view, 15> voice_languages = {"en", "ru", "es", "de", "th", "pt", "pl", "tr",
                                                              "id", "ar", "fr", "hi", "it", "vi", "zh"};

struct VoiceLine {
    std::string where;               // "file:line"
    std::vector<std::string> names;  // the same words may go by several
    std::optional<double> limit;     // in seconds
    double pace = 1;
    std::array<std::string, voice_languages.size()> texts;
};

// Throws a Fault in `file` when the script is wrong.
std::vector<VoiceLine> parse_voice_script(std::string_view script, const std::string& file);

}  // namespace tt::bake

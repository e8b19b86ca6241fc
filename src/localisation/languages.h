#pragma once

#include <array>
#include <string_view>

#include "platform/packs/language_packs.h"

namespace tt {

constexpr std::string_view english = "en";

// The languages that need no pack.
constexpr std::array local_langs{english};

// All fifteen, in the order of every list of languages.
constexpr auto language_codes = [] {
    std::array<std::string_view, local_langs.size() + pack_codes.size()> codes;
    std::ranges::copy(pack_codes, std::ranges::copy(local_langs, codes.begin()).out);
    return codes;
}();

constexpr bool needs_no_pack(std::string_view code) { return code == english || code == "EN"; }

// The language of localised pictures: only Spanish and Russian have their own.
constexpr std::string_view picture_language(std::string_view code) {
    return code == "es" ? "es" : code == "ru" ? "ru" : english;
}

// A language's lasting number, which some languages have that the game does not speak. Any other counts as English.
constexpr int language_number(std::string_view code) {
    constexpr std::array<std::string_view, 21> numbered{"en", "es", "ru", "de", "fr", "it", "ja",
                                                        "pl", "pt", "nl", "hu", "ar", "zh", "iw",
                                                        "hi", "id", "ko", "ms", "th", "tr", "vi"};
    const auto found = std::ranges::find(numbered, code);
    return found == numbered.end() ? 0 : static_cast<int>(found - numbered.begin());
}

}  // namespace tt

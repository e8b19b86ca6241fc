#pragma once

#include <string_view>

namespace tt {

struct AgeTexts {
    std::string_view explanation;
    std::string_view confirm;
    std::string_view privacy;
    std::string_view year;
    std::string_view ok;
    std::string_view cancel;
};

// In the language of `code`; in English for a language that has no text of its own here.
const AgeTexts& age_texts(std::string_view code);

}  // namespace tt

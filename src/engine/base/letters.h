#pragma once

#include <string>
#include <string_view>

namespace tt {

// For names of keys and files: only A to Z change.
inline std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

}  // namespace tt

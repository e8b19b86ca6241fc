#pragma once

#include <array>
#include <optional>

namespace tt {

// The four colours of the locks that keep a number in. A lock shows its colour by its skin, and one key picture of
// the strip opens it; the strip's other pictures open nothing.
struct LockColour {
    const char* skin;
    int key_picture;
    const char* step;  // its name in analytics once opened
};

constexpr std::array<LockColour, 4> lock_colours{{
    {"1", 0, "unlock_green"},
    {"2", 6, "unlock_red"},
    {"3", 1, "unlock_blue"},
    {"4", 7, "unlock_yellow"},
}};
constexpr int key_pictures = 8;

// The colour of the lock that this key picture opens, if any.
constexpr std::optional<int> colour_opened_by(int key_picture) {
    for (int colour = 0; colour < std::ssize(lock_colours); ++colour) {
        if (lock_colours[colour].key_picture == key_picture) return colour;
    }
    return std::nullopt;
}

}  // namespace tt

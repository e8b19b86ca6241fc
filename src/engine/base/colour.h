#pragma once

#include <cstdint>

namespace tt {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    // As artists write it: 0xRRGGBB.
    static constexpr Colour hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    // As data files hold it: one number with blue on top.
    static constexpr Colour packed(std::uint32_t bgr) {
        const Colour swapped = hex(bgr);
        return {swapped.blue, swapped.green, swapped.red};
    }

    friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};

}  // namespace tt

#pragma once

#include <string>
#include <string_view>

namespace tt {

// The transport that every child has from the start, as the saves know it.
inline constexpr std::string_view first_transport = "samokat";

inline std::string furniture_key(std::string_view type, int variant) {
    return std::string(type) + std::to_string(variant);
}

inline std::string food_offer_key(int price) { return "price_" + std::to_string(price); }

}  // namespace tt

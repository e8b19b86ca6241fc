#pragma once

#include <string>
#include <string_view>

namespace tt {

inline std::string furniture_key(std::string_view type, int variant) {
    return std::string(type) + std::to_string(variant);
}

inline std::string food_offer_key(int price) { return "price_" + std::to_string(price); }

}  // namespace tt

/*
 * Holds the price lists and limits of the shops, with lookups that answer even for an unknown
 * item: 1 nut for a costume, 99 for a piece of furniture.
 */
#pragma once

#include <array>
#include <string_view>

namespace tt {

constexpr int last_costume = 12;       // costume 0 is the squirrel's own fur
constexpr int furniture_variants = 3;  // from 1; variant 0 is the piece that the home starts with
constexpr int highest_food_price = 4;

struct FurnitureType {
    std::string_view key;
    int price;
};

// Keys are compared whole, closing underscore included, so "spr_plant_" and "spr_plants_" are two
// different pieces, at 7 and 10 nuts.
inline constexpr auto furniture_types = std::to_array<FurnitureType>({
    {"spr_shelf_", 5},
    {"spr_clock_", 5},
    {"spr_plants_", 10},
    {"spr_curtain_", 7},
    {"spr_books_", 5},
    {"spr_plant_", 7},
    {"spr_chimney_", 1},
    {"spr_lamp_", 5},
    {"spr_paint_", 5},
    {"spr_sofa_", 7},
    {"spr_pillow_", 7},
    {"spr_plaid_", 1},
    {"spr_table_", 5},
    {"spr_carpet_", 7},
});

constexpr int costume_price(int costume) {
    // Indexed by costume number. If `last_costume` grows without a new price here, the missing
    // entry is filled with 0 and that costume costs nothing.
    constexpr int prices[last_costume + 1] = {0, 5, 7, 10, 7, 7, 5, 5, 5, 7, 5, 5, 7};
    constexpr int unknown_price = 1;
    return costume >= 0 && costume <= last_costume ? prices[costume] : unknown_price;
}

constexpr int furniture_price(std::string_view type) {
    constexpr int unknown_price = 99;
    for (const auto& [key, price] : furniture_types) {
        if (key == type) return price;
    }
    return unknown_price;
}

}  // namespace tt

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

constexpr int furniture_pieces = 14;

// One piece of the home: where it stands, where its new look shines, where the camera looks at it, where its first
// variant frame stands, and where a hint hand points at it.
struct FurnitureRow {
    std::string_view type;
    Vec2 place;
    double depth;
    Vec2 shine;
    double shine_scale;
    Vec2 camera;
    double camera_width;
    Vec2 first_frame;
    Vec2 hint;
};

inline constexpr std::array<FurnitureRow, furniture_pieces> furniture_rows{{
    {"spr_shelf_", {120, 370}, 9, {98, 326}, 2.1, {372, 326}, 744, {176, 356}, {121, 372}},
    {"spr_clock_", {163, 84}, 9, {170, 76}, 1.2, {352, 146}, 584, {198, 171}, {165, 78}},
    {"spr_plants_", {292, 215}, 9, {297, 249}, 0.5, {452, 206}, 384, {351, 226}, {300, 244}},
    {"spr_curtain_", {318, 193}, 8, {344, 156}, 1.05, {592, 196}, 704, {406, 226}, {350, 155}},
    {"spr_books_", {440, 160}, 9, {440, 160}, 1, {632, 153}, 464, {510, 178}, {440, 162}},
    {"spr_plant_", {450, 310}, 7, {458, 376}, 0.8, {642, 313}, 464, {520, 335}, {465, 380}},
    {"spr_chimney_", {608, 241}, 9, {617, 301}, 1, {372, 203}, 664, {197, 232}, {610, 248}},
    {"spr_lamp_", {788, 224}, 7, {771, 165}, 0.85, {582, 126}, 504, {449, 151}, {781, 160}},
    {"spr_paint_", {850, 160}, 9, {850, 160}, 1, {592, 196}, 704, {406, 228}, {871, 159}},
    {"spr_sofa_", {870, 300}, 8, {868, 292}, 1.55, {592, 206}, 824, {375, 240}, {853, 248}},
    {"spr_pillow_", {800, 270}, 7, {796, 263}, 0.6, {612, 276}, 464, {490, 301}, {799, 269}},
    {"spr_plaid_", {920, 266}, 7, {928, 265}, 0.65, {732, 266}, 544, {589, 291}, {922, 270}},
    {"spr_table_", {788, 428}, 7, {792, 395}, 1.25, {522, 306}, 824, {305, 336}, {788, 430}},
    {"spr_carpet_", {742, 483}, 9, {600, 480}, 0.6, {632, 316}, 784, {425, 348}, {581, 473}},
}};

// The order in which a wish or a hint looks through the pieces, by row.
inline constexpr std::array<int, furniture_pieces> wish_order{0, 1, 3, 2, 4, 5, 6, 12, 13, 9, 10, 11, 7, 8};

// The pieces that stand in front of a zoomed one and step aside meanwhile.
inline std::vector<int> pieces_in_front_of(int row) {
    switch (row) {
        case 8: return {7, 9, 10, 11};
        case 9: return {10, 11, 12};
        case 13: return {12};
        default: return {};
    }
}

}  // namespace tt

/*
 * Spells the names of one garden's pieces and the keys of the lines spoken in it. The constructor
 * first finishes all its strings in spelt_ and then gives each typed name a pointer to one of
 * them, so those strings must not change afterwards.
 */
#include "levels/counting/common/garden.h"

#include <fmt/core.h>

#include "levels/counting/common/comparison.h"

namespace tt {
namespace {

std::string piece_name(int level_number, std::string_view piece) {
    return fmt::format("mg_{}_{}", level_number, piece);
}

}  // namespace

Lines numbered_lines(std::string_view prefix) {
    const auto line = [prefix](int number) { return fmt::format("{}{}", prefix, number); };
    // The order is that of the fields in Lines: with the prefix "a_", one_side becomes "a_2" and
    // all_picked "a_6".
    return {line(2), line(3), line(4), line(5), line(6)};
}

// The order in spelt_ must match the indices used below it. An empty plant piece still gets a
// name: for level 7 both plants are then called "mg_7_".
GardenNames::GardenNames(int level_number, std::string_view left_plant_piece, std::string_view right_plant_piece,
                         std::string_view fruit_piece)
    : spelt_{piece_name(level_number, "control"),        piece_name(level_number, "background"),
             piece_name(level_number, left_plant_piece), piece_name(level_number, right_plant_piece),
             piece_name(level_number, "basket"),         piece_name(level_number, "number"),
             piece_name(level_number, fruit_piece)},
      level(spelt_[0].c_str()),
      backdrop(spelt_[1].c_str()),
      left_plant(spelt_[2].c_str()),
      right_plant(spelt_[3].c_str()),
      basket(spelt_[4].c_str()),
      number(spelt_[5].c_str()),
      fruit(spelt_[6].c_str()) {}

}  // namespace tt

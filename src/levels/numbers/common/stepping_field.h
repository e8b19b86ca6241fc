#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/world/tile_map.h"

namespace tt {

// The field of stepping tiles that numbers 8 and 18 cross: five columns of four rows. The top row holds tiles only
// in its first two columns, and no path runs through it. A hidden path leads from the left column to the right.

constexpr int field_columns = 5;
constexpr int field_rows = 4;

// Row by row, from the top left.
constexpr int cell_index(Cell cell) { return cell.column + field_columns * cell.row; }
bool has_tile(Cell cell);
// Every cell that holds a tile, in index order.
std::vector<Cell> cells_with_tiles();

// In walking order. Neither path turns back within a column, and no two of its cells touch unless one follows the
// other, so the way is plain to see once it is open.
using FieldPath = std::vector<Cell>;

// From any row of the left column, first straight on and then wandering up and down, to the right column.
FieldPath volcano_path(Random& random);
// From the bottom left to the bottom right, climbing only in the first three columns.
FieldPath tunnel_path(Random& random);

// Counts each column once, in the order in which the child reaches it.
class ColumnTally {
public:
    // The column's place in that order, from 1, when it is new.
    std::optional<int> count(int column);

private:
    std::vector<int> counted_;
};

}  // namespace tt

/*
 * Holds the wall grid as one row-major vector and turns points into cells.
 */
#include "levels/quest/hero/walls.h"

#include <cmath>

#include "engine/game.h"

namespace tt {

void CollisionCells::reset(int new_columns, int new_rows, int value) {
    columns = new_columns;
    rows = new_rows;
    values.assign(static_cast<size_t>(columns * rows), value);
}

int CollisionCells::at(int column, int row) const {
    // Being nonzero, -1 makes is_wall() true beyond the grid.
    if (column < 0 || row < 0 || column >= columns || row >= rows) return -1;
    return values[static_cast<size_t>(row * columns + column)];
}

void CollisionCells::set(int column, int row, int value) {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return;
    values[static_cast<size_t>(row * columns + column)] = value;
}

bool CollisionCells::is_wall(Vec2 point) const {
    // Rounds down, not toward zero: with cells of 128, x = -5 gives column -1, outside, where a
    // bare cast would give column 0.
    return at(static_cast<int>(std::floor(point.x / cell_size)), static_cast<int>(std::floor(point.y / cell_size))) !=
           0;
}

CollisionCells& collision_cells(Game& game) { return game.state<CollisionCells>(); }

}  // namespace tt

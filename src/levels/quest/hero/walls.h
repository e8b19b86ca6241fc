#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace tt {

class Game;

// The room's "collision" cells, by column and row: 0 is open, anything else a wall, and outside the grid too.
struct CollisionCells {
    int columns = 0;
    int rows = 0;
    double cell_size = 128;
    std::vector<int> values;

    void reset(int new_columns, int new_rows, int value = 0);
    int at(int column, int row) const;
    void set(int column, int row, int value);
    bool is_wall(Vec2 point) const;
};

CollisionCells& collision_cells(Game& game);

}  // namespace tt

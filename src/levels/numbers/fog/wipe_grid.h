#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

// Which parts of the fog below the sky a finger has wiped, in cells of 64 units. The sky band above `top` never
// counts, so wiping only the top of the screen cannot clear the scene.
class WipeGrid {
public:
    static constexpr double cell = 64;
    static constexpr double top = 250;

    // Over the room's width and down to the view's bottom edge.
    WipeGrid(double width, double bottom);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The point that a cell stands for.
    static Vec2 centre(int column, int row) { return {column * cell, top + row * cell}; }

    // A stamp marks its nearest cell and the eight around it.
    void mark(Vec2 stamp);
    bool is_wiped(int column, int row) const { return cells_[row * columns_ + column]; }
    double wiped_percent() const;
    // Row by row, the first cell still foggy away from the edges: where the hint wipes next.
    std::optional<Vec2> next_to_wipe() const;

private:
    int columns_;
    int rows_;
    std::vector<bool> cells_;
};

}  // namespace tt

/*
 * Tracks which cells of a foggy screen have been wiped, as one row-major array of flags. mark()
 * sets flags and nothing clears them, so the percentage only grows, and next_to_wipe() reads the
 * same flags to find a spot that is still foggy.
 */
#include "levels/numbers/fog/wipe_grid.h"

#include <algorithm>
#include <cmath>

namespace tt {

// Half a cell more than the width, so that the right edge has a column of its own.
WipeGrid::WipeGrid(double width, double bottom)
    : columns_(static_cast<int>(std::ceil((width + cell / 2) / cell))),
      rows_(std::max(1, static_cast<int>(std::ceil((bottom - top) / cell)))),
      cells_(static_cast<std::size_t>(columns_ * rows_), false) {}

void WipeGrid::mark(Vec2 stamp) {
    if (stamp.y <= top) return;
    const int column = static_cast<int>(std::round(stamp.x / cell));
    // A cell's centre lies on a multiple of the cell size, so rounding finds the nearest one: y
    // 300 gives 50 / 64, which rounds to row 1.
    const int row = static_cast<int>(std::round((stamp.y - top) / cell));
    if (column > columns_ || row > rows_) return;
    for (int j = std::max(0, row - 1); j <= std::min(rows_ - 1, row + 1); ++j) {
        for (int i = std::max(0, column - 1); i <= std::min(columns_ - 1, column + 1); ++i) {
            cells_[j * columns_ + i] = true;
        }
    }
}

double WipeGrid::wiped_percent() const {
    return 100.0 * static_cast<double>(std::ranges::count(cells_, true)) / static_cast<double>(cells_.size());
}

std::optional<Vec2> WipeGrid::next_to_wipe() const {
    for (int row = 1; row < rows_; ++row) {
        for (int column = 1; column < columns_ - 1; ++column) {
            if (!is_wiped(column, row)) return centre(column, row);
        }
    }
    return {};
}

}  // namespace tt

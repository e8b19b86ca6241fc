/*
 * Lays out the field and draws random paths over it. Both path makers grow a path cell by cell
 * from its last one: they gather the moves allowed there, pick one at random and stop in the right
 * column. No move leads left, so the step to the right is always open and the list to pick from is
 * never empty.
 */
#include "levels/numbers/common/stepping_field.h"

#include <algorithm>

namespace tt {
namespace {

constexpr int top_row = 0;
constexpr int first_path_row = 1;
constexpr int bottom_row = field_rows - 1;
constexpr int last_column = field_columns - 1;
constexpr int tiles_in_top_row = 2;
constexpr int last_climbing_column = 2;

enum class Move { right, up, down };

bool contains(const FieldPath& path, Cell cell) { return std::ranges::find(path, cell) != path.end(); }

// Free of the path, together with its neighbour in the column before, or itself in the first column.
bool clear_with_left(const FieldPath& path, Cell cell) {
    const Cell left{std::max(cell.column - 1, 0), cell.row};
    return !contains(path, cell) && !contains(path, left);
}

Cell moved(Cell cell, Move move) {
    switch (move) {
        case Move::right: return {cell.column + 1, cell.row};
        case Move::up: return {cell.column, cell.row - 1};
        case Move::down: return {cell.column, cell.row + 1};
    }
    return cell;
}

Move pick(Random& random, const std::vector<Move>& moves) { return random.pick(moves); }

}  // namespace

bool has_tile(Cell cell) {
    const bool inside = cell.column >= 0 && cell.column < field_columns && cell.row >= 0 && cell.row < field_rows;
    return inside && (cell.row != top_row || cell.column < tiles_in_top_row);
}

std::vector<Cell> cells_with_tiles() {
    std::vector<Cell> cells;
    for (int row = 0; row < field_rows; ++row) {
        for (int column = 0; column < field_columns; ++column) {
            if (has_tile({column, row})) cells.push_back({column, row});
        }
    }
    return cells;
}

FieldPath volcano_path(Random& random) {
    const int start_row = random.between(first_path_row, bottom_row);
    // Two cells in one row give the straight start. The loop ends on entering the last column, so
    // that column gets just one cell.
    FieldPath path{{0, start_row}, {1, start_row}};
    while (path.back().column < last_column) {
        const Cell here = path.back();
        std::vector<Move> moves{Move::right};
        if (here.row > first_path_row && clear_with_left(path, moved(here, Move::up))) moves.push_back(Move::up);
        if (here.row < bottom_row && clear_with_left(path, moved(here, Move::down))) moves.push_back(Move::down);
        path.push_back(moved(here, pick(random, moves)));
    }
    return path;
}

FieldPath tunnel_path(Random& random) {
    FieldPath path{{0, bottom_row}};
    while (path.back() != Cell{last_column, bottom_row}) {
        const Cell here = path.back();
        // In the last column the only way is down, until the bottom right corner ends the loop.
        if (here.column == last_column) {
            path.push_back(moved(here, Move::down));
            continue;
        }
        std::vector<Move> moves;
        if (!contains(path, moved(here, Move::right))) moves.push_back(Move::right);
        if (here.row < bottom_row && clear_with_left(path, moved(here, Move::down))) moves.push_back(Move::down);
        if (here.row > first_path_row && here.column <= last_climbing_column &&
            clear_with_left(path, moved(here, Move::up))) {
            moves.push_back(Move::up);
        }
        path.push_back(moved(here, pick(random, moves)));
    }
    return path;
}

std::optional<int> ColumnTally::count(int column) {
    // Reaching columns 0, 1, 1, 2 gives 1, 2, nothing, 3.
    if (std::ranges::find(counted_, column) != counted_.end()) return std::nullopt;
    counted_.push_back(column);
    return static_cast<int>(counted_.size());
}

}  // namespace tt

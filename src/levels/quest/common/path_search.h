#pragma once

#include <functional>
#include <optional>
#include <queue>
#include <vector>

#include "levels/quest/common/world_object.h"

namespace tt {

// The cheapest way over a grid of cells, eight ways. A straight step costs the entered cell's weight, a diagonal one
// 1.2 times it. Diagonals are linked even past two walls that touch at a corner: the maps have no such corners.
class PathSearch {
public:
    struct Grid {
        Cell size;
        std::function<bool(Cell)> is_open;
        std::function<double(Cell)> weight;  // 1, or less on a road
        std::vector<Cell> also_open;         // whatever the layer holds there
        bool steps_past_corners = true;      // a diagonal step also where a wall lies beside it
    };

    void build(const Grid& grid);
    // The cells from start to goal, both included; empty when either is a wall or no way leads there.
    const std::vector<Cell>& find(Cell start, Cell goal);
    // Pulled into the grid.
    Cell clamped(Cell cell) const;
    bool is_open(Cell cell) const { return index_of(cell).has_value(); }

private:
    static constexpr double unknown = 9999;
    struct Node {
        Cell cell;
        double weight = 1;
        double value = unknown;
        int parent = -1;
        std::array<int, 8> neighbours{};  // west, east, south, north, then the four diagonals; -1 for none
    };
    struct Entry {
        double priority;
        int node;
        bool operator>(const Entry& other) const { return priority > other.priority; }
    };

    bool inside(Cell cell) const;
    std::optional<int> index_of(Cell cell) const;

    Cell size_;
    std::vector<int> node_at_;  // by row and column, -1 for a wall
    std::vector<Node> nodes_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> unchecked_;
    std::vector<Cell> path_;
};

// The direction of a step from one cell to its neighbour, counter-clockwise from east in degrees.
double step_direction(Cell from, Cell to);

}  // namespace tt

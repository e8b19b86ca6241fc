/*
 * Searches for the cheapest way with Dijkstra's algorithm. build() turns the open cells into
 * numbered nodes with stored weights and links, so a later change in the grid counts only after
 * another build(). find() can then run any number of times on the same graph; it returns a
 * reference to path_, which the next call overwrites.
 */
#include "levels/quest/common/path_search.h"

#include <algorithm>

namespace tt {
namespace {

struct Step {
    int dc;
    int dr;
    double factor;
};
// A node's neighbours are stored in this order, and find() takes the factor by the same slot.
constexpr std::array<Step, 8> steps{
    {{-1, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0, -1, 1}, {-1, -1, 1.2}, {-1, 1, 1.2}, {1, 1, 1.2}, {1, -1, 1.2}}};

}  // namespace

double step_direction(Cell from, Cell to) { return direction_to(Vec2(from.column, from.row), Vec2(to.column, to.row)); }

// An empty grid gives {0, 0}, which find() then turns down as not inside.
Cell PathSearch::clamped(Cell cell) const {
    return {std::clamp(cell.column, 0, std::max(size_.column - 1, 0)),
            std::clamp(cell.row, 0, std::max(size_.row - 1, 0))};
}

bool PathSearch::inside(Cell cell) const {
    return cell.column >= 0 && cell.row >= 0 && cell.column < size_.column && cell.row < size_.row;
}

std::optional<int> PathSearch::index_of(Cell cell) const {
    if (!inside(cell)) return std::nullopt;
    const int node = node_at_[static_cast<std::size_t>(cell.row * size_.column + cell.column)];
    if (node < 0) return std::nullopt;
    return node;
}

void PathSearch::build(const Grid& grid) {
    size_ = grid.size;
    node_at_.assign(static_cast<std::size_t>(std::max(size_.column * size_.row, 0)), -1);
    nodes_.clear();
    const auto add = [&](Cell cell) {
        int& at = node_at_[static_cast<std::size_t>(cell.row * size_.column + cell.column)];
        // An extra cell that is open anyway, or listed twice, keeps its first node.
        if (at >= 0) return;
        at = static_cast<int>(nodes_.size());
        nodes_.push_back({.cell = cell, .weight = grid.weight ? grid.weight(cell) : 1});
    };
    for (int row = 0; row < size_.row; ++row)
        for (int column = 0; column < size_.column; ++column)
            if (grid.is_open({column, row})) add({column, row});
    for (const Cell cell : grid.also_open)
        if (inside(cell)) add(cell);
    // Asks is_open(), which reads node_at_, so links can be made only after all the nodes, the
    // extra ones included, have been added.
    const auto clear = [&](Cell from, const Step& step) {
        return grid.steps_past_corners || step.dc == 0 || step.dr == 0 ||
               (is_open({from.column + step.dc, from.row}) && is_open({from.column, from.row + step.dr}));
    };
    for (Node& node : nodes_)
        for (std::size_t slot = 0; slot < steps.size(); ++slot) {
            const Cell next{node.cell.column + steps[slot].dc, node.cell.row + steps[slot].dr};
            node.neighbours[slot] = clear(node.cell, steps[slot]) ? index_of(next).value_or(-1) : -1;
        }
}

const std::vector<Cell>& PathSearch::find(Cell start, Cell goal) {
    path_.clear();
    const auto from = index_of(start);
    const auto to = index_of(goal);
    if (!from || !to || *from == *to) return path_;
    for (Node& node : nodes_) {
        node.value = unknown;
        node.parent = -1;
    }
    // A search that reached its goal early leaves entries behind.
    unchecked_ = {};
    nodes_[*from].value = 0;
    unchecked_.push({0, *from});
    while (!unchecked_.empty()) {
        const int taken = unchecked_.top().node;
        unchecked_.pop();
        if (taken == *to) break;
        const Node& node = nodes_[static_cast<std::size_t>(taken)];
        for (std::size_t slot = 0; slot < steps.size(); ++slot) {
            const int next = node.neighbours[slot];
            if (next < 0) continue;
            Node& neighbour = nodes_[static_cast<std::size_t>(next)];
            // A diagonal step onto a cell of weight 0.9 costs 1.08.
            const double cost = node.value + neighbour.weight * steps[slot].factor;
            if (cost >= neighbour.value) continue;
            neighbour.value = cost;
            neighbour.parent = taken;
            // A node may be queued more than once. Its older, dearer entry is taken later and
            // improves nothing, since costs are reckoned from node.value.
            unchecked_.push({cost, next});
        }
    }
    // Only a node that was reached has a parent. The start has none, which also ends the walk back
    // below.
    if (nodes_[static_cast<std::size_t>(*to)].parent < 0) return path_;
    for (int node = *to; node >= 0; node = nodes_[static_cast<std::size_t>(node)].parent)
        path_.push_back(nodes_[static_cast<std::size_t>(node)].cell);
    std::reverse(path_.begin(), path_.end());
    return path_;
}

}  // namespace tt

#include "levels/quest/common/collision_grid.h"

#include <map>
#include <string>

#include "engine/game.h"

namespace tt {
namespace {

// The room's layers of whole-number cells, by name.
struct QuestLayers {
    struct Layer {
        Cell size;
        std::vector<int> cells;
        std::optional<int> at(Cell cell) const {
            if (cell.column < 0 || cell.row < 0 || cell.column >= size.column || cell.row >= size.row)
                return std::nullopt;
            return cells[static_cast<std::size_t>(cell.row * size.column + cell.column)];
        }
    };
    std::map<std::string, Layer, std::less<>> layers;
    bool shown = false;
};

const QuestLayers::Layer* find_layer(Game& game, std::string_view name) {
    auto& layers = game.state<QuestLayers>().layers;
    const auto found = layers.find(name);
    return found == layers.end() ? nullptr : &found->second;
}

}  // namespace

int collision_at(Game& game, Cell cell) {
    const auto* layer = find_layer(game, "collision");
    return layer ? layer->at(cell).value_or(-1) : -1;
}

void set_collision(Game& game, Cell cell, int value) {
    auto& layers = game.state<QuestLayers>().layers;
    const auto found = layers.find("collision");
    if (found == layers.end() || !found->second.at(cell)) return;
    found->second.cells[static_cast<std::size_t>(cell.row * found->second.size.column + cell.column)] = value;
}

bool is_open(Game& game, Cell cell) { return collision_at(game, cell) == 0; }

Cell collision_grid_size(Game& game) {
    const auto* layer = find_layer(game, "collision");
    return layer ? layer->size : Cell{};
}

std::optional<int> layer_value(Game& game, std::string_view name, Cell cell) {
    const auto* layer = find_layer(game, name);
    if (!layer) return std::nullopt;
    return layer->at(cell).value_or(0);
}

void show_collision_layer(Game& game, bool shown) { game.state<QuestLayers>().shown = shown; }

}  // namespace tt

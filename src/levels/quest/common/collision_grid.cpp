/*
 * Answers questions about the current room's tile layers, looking the map and layer up by name on
 * each call and keeping nothing in between, so a change of room needs no reset here. Without a map
 * or layer, writes do nothing and reads fall back to TileLayer::outside, a wall, an empty size or
 * no value.
 */
#include "levels/quest/common/collision_grid.h"

#include "engine/game.h"

namespace tt {
namespace {

constexpr std::string_view collision = "collision";

TileLayer* find_layer(Game& game, std::string_view name) {
    TileMap* map = game.rooms.map();
    return map != nullptr ? map->find_layer(name) : nullptr;
}

}  // namespace

int collision_at(Game& game, Cell cell) {
    const TileLayer* layer = find_layer(game, collision);
    return layer != nullptr ? layer->at(cell) : TileLayer::outside;
}

void set_collision(Game& game, Cell cell, int value) {
    if (TileLayer* layer = find_layer(game, collision)) layer->set(cell, value);
}

bool is_open(Game& game, Cell cell) { return collision_at(game, cell) == 0; }

bool is_wall_at(Game& game, Vec2 point) {
    const TileMap* map = game.rooms.map();
    return map == nullptr || !is_open(game, map->cell_at(point));
}

Cell collision_grid_size(Game& game) {
    const TileMap* map = game.rooms.map();
    return map != nullptr && find_layer(game, collision) != nullptr ? Cell{map->columns(), map->rows()} : Cell{};
}

std::optional<int> layer_value(Game& game, std::string_view name, Cell cell) {
    const TileLayer* layer = find_layer(game, name);
    if (layer == nullptr) return std::nullopt;
    const int value = layer->at(cell);
    // Outside the grid an existing layer reads as 0, so nullopt tells only of a missing map or
    // layer.
    return value == TileLayer::outside ? 0 : value;
}

void show_collision_layer(Game& game, bool shown) {
    if (TileLayer* layer = find_layer(game, collision)) layer->visible = shown;
}

}  // namespace tt

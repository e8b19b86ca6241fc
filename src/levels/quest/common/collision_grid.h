#pragma once

#include "levels/quest/common/world_object.h"

namespace tt {

// The room's "collision" layer, the one record of where the squirrel may walk: 0 is open, anything else a wall, and a
// cell outside the grid reads as a wall. Writing it changes no art.
int collision_at(Game& game, Cell cell);
void set_collision(Game& game, Cell cell, int value);
bool is_open(Game& game, Cell cell);
// Whether a point of the room lies in a wall cell.
bool is_wall_at(Game& game, Vec2 point);
// Columns and rows; none without a map.
Cell collision_grid_size(Game& game);
// The value of another layer, such as "road"; none where the map has no such layer.
std::optional<int> layer_value(Game& game, std::string_view layer, Cell cell);
// For developers.
void show_collision_layer(Game& game, bool shown);

}  // namespace tt

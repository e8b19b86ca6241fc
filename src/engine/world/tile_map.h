#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

// A named grid of whole numbers, one a cell, that the room's objects read and write.
class TileLayer {
public:
    // What a cell outside the grid reads as: a wall to anything that walks on a layer where 0 is open.
    static constexpr int outside = -1;

    TileLayer(std::string name, int columns, int rows, std::vector<int> cells);

    const std::string& name() const { return name_; }
    int at(int column, int row) const;
    int at(Cell cell) const { return at(cell.column, cell.row); }
    // Outside the grid it changes nothing.
    void set(int column, int row, int value);
    void set(Cell cell, int value) { set(cell.column, cell.row, value); }
    const std::vector<int>& cells() const { return cells_; }

    // Value layers are for the room's logic; a developer may show one over the room.
    bool visible = false;

private:
    std::string name_;
    int columns_;
    int rows_;
    std::vector<int> cells_;
};

// A layer of pictures: each cell holds the index of its tile in the tile set, or `empty`.
struct ArtLayer {
    static constexpr int empty = -1;

    std::string name;
    std::string tiles;  // the tile set's picture: tiles of the cell's size, left to right, then row by row
    double depth = 0;
    std::vector<int> cells;
    bool visible = true;
};

struct PlacedThing {
    std::string type;  // its registered name
    Vec2 position;
    std::vector<Cell> opens;  // the cells of the grid that it opens, when it does
    // What else its line says of it, by name, such as the wall that it hangs on.
    std::map<std::string, std::string, std::less<>> details;

    // Empty when its line does not say.
    std::string_view detail(std::string_view name) const;
};

// A box of the room that closes cells once someone has walked into it.
struct OneWayZone {
    Vec2 at;     // its centre
    Vec2 scale;  // its width and height in half cells of 128
    std::vector<Cell> closes;
};

// A room's grid of square cells with its layers, as the baker wrote it.
class TileMap {
public:
    TileMap(int columns, int rows, double cell_size);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    double cell_size() const { return cell_size_; }
    Vec2 size() const { return {columns_ * cell_size_, rows_ * cell_size_}; }

    // The cell that holds the point, inside the grid or not.
    Cell cell_at(Vec2 point) const;
    Vec2 centre_of(Cell cell) const;
    Rect area_of(Cell cell) const;
    bool contains(Cell cell) const;

    // Throws std::out_of_range if the map has no such layer.
    TileLayer& layer(std::string_view name);
    const TileLayer& layer(std::string_view name) const;
    TileLayer* find_layer(std::string_view name);
    ArtLayer* art(std::string_view name);

    std::vector<TileLayer>& layers() { return layers_; }
    const std::vector<TileLayer>& layers() const { return layers_; }
    std::vector<ArtLayer>& art_layers() { return art_; }
    const std::vector<ArtLayer>& art_layers() const { return art_; }
    std::vector<PlacedThing>& things() { return things_; }
    const std::vector<PlacedThing>& things() const { return things_; }
    // Named points of the room, such as where its walker starts.
    std::map<std::string, Vec2, std::less<>>& spots() { return spots_; }
    const std::map<std::string, Vec2, std::less<>>& spots() const { return spots_; }
    std::optional<Vec2> spot(std::string_view name) const;
    std::vector<OneWayZone>& zones() { return zones_; }
    const std::vector<OneWayZone>& zones() const { return zones_; }

private:
    int columns_;
    int rows_;
    double cell_size_;
    std::vector<TileLayer> layers_;
    std::vector<ArtLayer> art_;
    std::vector<PlacedThing> things_;
    std::vector<OneWayZone> zones_;
    std::map<std::string, Vec2, std::less<>> spots_;
};

// The baked map; nothing, with the reason in `problem`, for a file that is not one.
std::optional<TileMap> read_tile_map(std::string_view text, std::string& problem);
std::string write_tile_map(const TileMap& map);

}  // namespace tt

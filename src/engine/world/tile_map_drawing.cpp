/*
 * Shows a tile map in its room and makes the instances that it places. lay_out_tile_map creates a
 * drawing for each art layer and a single one for the value layers, then makes the placed things
 * through their registered types. Both kinds of drawing go through only the cells that
 * cells_in_view gives. They share the map with the room and read it at each draw, so a changed
 * cell shows the next time.
 */
#include "engine/world/tile_map_drawing.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"

#include "engine/game.h"

namespace tt {
namespace {

// Each tile is drawn from a little inside its picture, so that filtering never blends in its neighbour's edge.
constexpr double seam_guard = 1;
constexpr double value_alpha = 0.35;

Colour tint_of(int value) {
    constexpr Colour tints[] = {Colour::hex(0xd03030), Colour::hex(0x3060d0), Colour::hex(0x30a040),
                                Colour::hex(0xc09020)};
    // The sign is dropped to keep the index in range, and tints repeat every four values: 5, 1 and
    // -1 all get the second.
    return tints[std::abs(value) % std::size(tints)];
}

int index_of(const TileMap& map, int column, int row) { return row * map.columns() + column; }

}  // namespace

CellRange cells_in_view(const TileMap& map, const Rect& view) {
    const Cell first = map.cell_at(view.top_left());
    // A view edge on a cell's border shows nothing of the cell beyond.
    const Cell last = map.cell_at({std::nextafter(view.right, view.left), std::nextafter(view.bottom, view.top)});
    // A view wholly to the left of the map gets first column 0 and last column -1, so loops over
    // the range do nothing.
    return {{std::max(first.column, 0), std::max(first.row, 0)},
            {std::min(last.column, map.columns() - 1), std::min(last.row, map.rows() - 1)}};
}

// One made by its name alone has no map, and draws nothing.
void ArtLayerDrawing::on_create() {
    if (!map_) return;
    depth = layer().depth;
    tiles_ = game().graphics.load(game().assets / layer().tiles);
    if (!tiles_) game().log.warning(fmt::format("the tile set {} of {} is missing", layer().tiles, layer().name));
}

void ArtLayerDrawing::on_draw(Canvas& canvas) {
    if (!tiles_) return;
    const ArtLayer& art = layer();
    const double cell = map_->cell_size();
    const int tile_columns = int(std::floor(tiles_->width() / cell + tolerance));
    // A picture narrower than a cell has no column of tiles, and the division by tile_columns
    // below must not meet zero.
    if (!art.visible || tile_columns < 1) return;
    const CellRange range = cells_in_view(*map_, canvas.view());
    // The part drawn lacks seam_guard on each side and is stretched to fill the cell again: with
    // cells of 64, 62 are scaled by 64 / 62.
    const Look stretched{.scale = uniform(cell / (cell - 2 * seam_guard))};
    for (int row = range.first.row; row <= range.last.row; ++row) {
        for (int column = range.first.column; column <= range.last.column; ++column) {
            const int tile = art.cells[index_of(*map_, column, row)];
            if (tile < 0) continue;
            // With 8 tiles to a row, tile 19 is in column 3 of row 2.
            const Rect part = Rect::at({(tile % tile_columns) * cell, (tile / tile_columns) * cell}, uniform(cell));
            canvas.draw_part(tiles_, part.inset(uniform(seam_guard)), map_->area_of({column, row}).top_left(),
                             stretched);
        }
    }
}

void ValueLayerDrawing::on_draw(Canvas& canvas) {
    if (!map_) return;
    const CellRange range = cells_in_view(*map_, canvas.view());
    for (const TileLayer& layer : map_->layers()) {
        if (!layer.visible) continue;
        for (int row = range.first.row; row <= range.last.row; ++row) {
            for (int column = range.first.column; column <= range.last.column; ++column) {
                const int value = layer.at(column, row);
                if (value != 0) canvas.fill_rect(map_->area_of({column, row}), {tint_of(value), value_alpha});
            }
        }
    }
}

void lay_out_tile_map(Game& game, const std::shared_ptr<TileMap>& map) {
    // Passes the layer's index and not its address, which would go stale if the vector of layers
    // grew.
    for (std::size_t layer = 0; layer < map->art_layers().size(); ++layer)
        game.create<ArtLayerDrawing>({}, {}, map, layer);
    game.create<ValueLayerDrawing>({}, {}, map);
    for (const PlacedThing& thing : map->things()) {
        const ObjectType* type = ObjectType::find(thing.type);
        std::unique_ptr<Instance> made = type != nullptr ? type->make() : nullptr;
        // An unknown name and a type without a usable factory end up here alike; the other things
        // are still placed.
        if (!made) {
            game.log.warning(fmt::format("the map places {}, which cannot be made", thing.type));
            continue;
        }
        // Comes before add, which runs on_create, so that on_create can already use what the map
        // says of the thing.
        made->on_placed(thing);
        game.world.add(std::move(made), thing.position);
    }
}

}  // namespace tt

#pragma once

#include <memory>

#include "engine/world/instance.h"
#include "engine/world/tile_map.h"

namespace tt {

// The cells of a map that a view shows, first and last included; empty when the view lies off the map.
struct CellRange {
    Cell first;
    Cell last;
    bool empty() const { return first.column > last.column || first.row > last.row; }
};
CellRange cells_in_view(const TileMap& map, const Rect& view);

// Draws one art layer of the room's map at the layer's depth.
class ArtLayerDrawing : public Instance {
    OBJECT_TYPE(ArtLayerDrawing, Instance, "tile_art_layer");

public:
    ArtLayerDrawing() = default;
    ArtLayerDrawing(std::shared_ptr<TileMap> map, std::size_t layer) : map_(std::move(map)), layer_(layer) {}

    void on_create() override;
    void on_draw(Canvas& canvas) override;

private:
    const ArtLayer& layer() const { return map_->art_layers()[layer_]; }

    std::shared_ptr<TileMap> map_;
    std::size_t layer_ = 0;
    OwnedSprite tiles_;
};

// Shows the cells of the value layers that are made visible, tinted by value, over everything in the room.
class ValueLayerDrawing : public Instance {
    OBJECT_TYPE(ValueLayerDrawing, Instance, "tile_value_layers");

public:
    static constexpr double front = -16000;

    ValueLayerDrawing() = default;
    explicit ValueLayerDrawing(std::shared_ptr<TileMap> map) : map_(std::move(map)) {}

    void on_create() override { depth = front; }
    void on_draw(Canvas& canvas) override;

private:
    std::shared_ptr<TileMap> map_;
};

// The drawings of the map's layers, then the instances that it places.
void lay_out_tile_map(Game& game, const std::shared_ptr<TileMap>& map);

}  // namespace tt

#pragma once

#include <vector>

#include "core/scenery/animations.h"

namespace tt {

// One layer of scenery that repeats sideways: copies of its picture side by side, which move at its share of the
// world's speed.
struct WrappingLayer {
    SpriteRef picture;  // a picture, or a skeleton that plays "idle"
    double y = 256;
    double depth = 0;
    double speed_share = 1;
    Vec2 scale{1, 1};
    SpriteRef back_picture;                            // drawn under each copy
    double width = 0;                                  // where the picture joins itself; its own width when 0
    const TypeName<Backdrop>* copies_named = nullptr;  // what the copies are known as, if not as backdrops
};

// A world that scrolls to the left for ever. Each layer starts with its first copy's left edge on the view's, and a
// copy whose right edge leaves the view on the left goes round to the right end of its row.
class ScrollingWorld : public Actor {
    OBJECT_TYPE(ScrollingWorld, Actor);

    explicit ScrollingWorld(std::vector<WrappingLayer> layers) : layers_(std::move(layers)) {}
    void on_create() override;
    void on_update() override;
    void on_destroy() override;

    // Moves every layer left by its share of `distance`.
    void scroll(double distance);

    double speed = 0;  // units a frame at a share of 1, to the left, applied in each update
    const std::vector<Ref<Backdrop>>& copies(int layer) const { return rows_.at(layer).copies; }

private:
    struct Row {
        const WrappingLayer* layer;
        double width;
        std::vector<Ref<Backdrop>> copies;
    };

    std::vector<WrappingLayer> layers_;
    std::vector<Row> rows_;
};

}  // namespace tt

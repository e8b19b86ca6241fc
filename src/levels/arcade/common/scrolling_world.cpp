/*
 * Fills the view with enough copies of each layer's picture to hide the wrap, then shifts them
 * left and reuses those that leave. Rows point into layers_, so that vector must stay unchanged
 * once on_create has run.
 */
#include "levels/arcade/common/scrolling_world.h"

#include <cmath>

namespace tt {

void ScrollingWorld::on_create() {
    const Rect view = game().view;
    for (const WrappingLayer& layer : layers_) {
        const double own_width = layer.picture ? layer.picture->width() * std::abs(layer.scale.x) : 0;
        Row row{&layer, layer.width > 0 ? layer.width : own_width, {}};
        // A row without width gets no copies, which avoids dividing by zero below, but it is still
        // stored so that copies(layer) keeps the layers' numbering.
        if (!greater(row.width, 0)) {
            rows_.push_back(std::move(row));
            continue;
        }
        // Enough copies that one can go round while the others still cover the view.
        const int count = std::max(2, static_cast<int>(std::ceil(view.width() / row.width)) + 1);
        // With a view 1024 wide and a row width of 400, count is 3 + 1 = 4.
        for (int i = 0; i < count; ++i) {
            const Vec2 at{view.left + row.width * (i + 0.5), layer.y};
            const auto copy = layer.copies_named
                                  ? create(*layer.copies_named, at, layer.depth, layer.picture, layer.back_picture)
                                  : create<Backdrop>(at, layer.depth, layer.picture, layer.back_picture);
            copy->scale = copy->back_image_scale = layer.scale;
            row.copies.push_back(copy);
        }
        rows_.push_back(std::move(row));
    }
}

void ScrollingWorld::on_update() {
    if (!equal(speed, 0)) scroll(speed);
}

void ScrollingWorld::scroll(double distance) {
    const double view_left = game().view.left;
    for (Row& row : rows_) {
        const double row_length = row.width * static_cast<double>(row.copies.size());
        for (const auto& copy : row.copies) {
            if (!copy) continue;
            // The loop below adds whole row lengths, so even a long jump keeps the copies'
            // spacing.
            copy->position.x -= distance * row.layer->speed_share;
            while (at_least(view_left, copy->position.x + row.width / 2)) copy->position.x += row_length;
        }
    }
}

void ScrollingWorld::on_destroy() {
    for (Row& row : rows_) {
        for (auto& copy : row.copies) copy.destroy();
    }
}

}  // namespace tt

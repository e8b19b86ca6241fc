#pragma once

#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/renderer.h"

namespace tt {

// Which cells of a target the opaque middles drawn so far (going from the top down) wholly hide, so that a picture
// beneath them all may go undrawn. Cells are small squares of pixels; one partly hidden counts as shown.
class CoverGrid {
public:
    // Forgets what it held.
    void reset(PixelSize target);

    // A convex polygon, in the target's pixels, that will be drawn opaque over all that is tested after it.
    void hide_under(std::span<const Vec2> solid);
    // Whether every pixel within the convex polygon is hidden.
    bool hides(std::span<const Vec2> polygon) const;

private:
    // The rows of cells that the polygon reaches, within the grid.
    std::pair<int, int> rows_of(std::span<const Vec2> polygon) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> hidden_;
    bool is_empty_ = true;
};

}  // namespace tt

#pragma once

#include <functional>
#include <vector>

#include "baker/svg/raster.h"
#include "engine/base/colour.h"

namespace tt::bake {

struct Cell {
    std::string label;
    Rect area;                           // what it shows, in units
    double scale = 1;                    // pixels per unit
    std::function<void(cairo_t*)> draw;  // in units
    bool starts_row = false;
};

// Lays the cells out like words on a page.
Raster draw_sheet(const std::vector<Cell>& cells, int most_width, Colour background);

// Marks of a fixed size in pixels, whatever cairo's scale.
void outline(cairo_t* cairo, const Quad& quad, Colour colour);
void mark_point(cairo_t* cairo, Vec2 point, Colour colour, const std::string& label = "");

}  // namespace tt::bake

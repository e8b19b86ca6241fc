#pragma once

#include <memory>
#include <string>

#include "engine/graphics/image.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace tt::bake {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels that cairo can draw on. Copies share them.
class Raster {
public:
    Raster(int width, int height);
    explicit Raster(const Image& image);

    int width() const;
    int height() const;
    cairo_surface_t* surface() const { return surface_.get(); }
    std::shared_ptr<cairo_t> pen() const;
    Image image() const;

    // What is not wholly transparent, and a rim of one pixel where there is room.
    std::optional<PixelBox> painted() const;
    Raster cropped(const PixelBox& box) const;
    void paste(const Raster& other, int x, int y);

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

// Room for `area` at this many pixels per unit.
Raster raster_for(const Rect& area, double density);
// The part of `area` that `box` covers, when the whole raster covers it all.
Rect area_of(const PixelBox& box, const Raster& raster, const Rect& area);

// `markup` is the inside of an <svg>.
Raster render(const std::string& markup, const Rect& area, double density);

struct Cutout {
    Raster pixels;
    Rect area;
};

// Just what the markup paints, wherever in or far around `view` that is; nothing if it paints nothing.
std::optional<Cutout> render_cutout(const std::string& markup, const Rect& view, double density);

}  // namespace tt::bake

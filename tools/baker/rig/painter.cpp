/*
 * Draws a rig's parts with cairo: each is cropped from the atlas, tinted where its tint isn't
 * white, and stretched over its corners by a matrix that maps texels onto the quad. paint_pose
 * does this for the parts in the order in which the player hands them over.
 */
#include "baker/rig/painter.h"

#include <cairo.h>

namespace tt::bake {
namespace {

Raster tinted(const Raster& picture, Colour tint) {
    Image image = picture.image();
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        // Alpha, the fourth byte, stays as it is. A red of 200 under a tint of 128 becomes 100.
        image.pixels[i] = image.pixels[i] * tint.red / 255;
        image.pixels[i + 1] = image.pixels[i + 1] * tint.green / 255;
        image.pixels[i + 2] = image.pixels[i + 2] * tint.blue / 255;
    }
    return Raster(image);
}

}  // namespace

void paint_quad(cairo_t* cairo, const Raster& picture, const Rect& uv, const Quad& corners, Colour tint, double alpha) {
    const auto pixels = [](double share, int size) { return static_cast<int>(std::lround(share * size)); };
    const PixelBox box{pixels(uv.left, picture.width()), pixels(uv.top, picture.height()),
                       pixels(uv.width(), picture.width()), pixels(uv.height(), picture.height())};
    // The steps that one texel takes along two edges: 50 texels over an edge 100 units long step 2
    // units. `corners[2]` isn't read, as a parallelogram's other three corners fix it.
    const Vec2 across = (corners[1] - corners[0]) / box.width;
    const Vec2 down = (corners[3] - corners[0]) / box.height;
    // A flat quad would leave cairo unable to draw anything more.
    if (less(std::abs(across.x * down.y - across.y * down.x), 2 * tolerance)) return;

    const Raster part = tint == white ? picture.cropped(box) : tinted(picture.cropped(box), tint);
    const cairo_matrix_t matrix{across.x, across.y, down.x, down.y, corners[0].x, corners[0].y};
    cairo_save(cairo);
    cairo_transform(cairo, &matrix);
    cairo_set_source_surface(cairo, part.surface(), 0, 0);
    cairo_paint_with_alpha(cairo, alpha);
    cairo_restore(cairo);
}

void paint_pose(cairo_t* cairo, const SkeletonPlayer& player, const Raster& atlas) {
    player.for_each_part(
        [&](const SkeletonPart& part) { paint_quad(cairo, atlas, part.uv, part.corners, part.tint, part.alpha); });
}

}  // namespace tt::bake

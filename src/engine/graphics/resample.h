#pragma once

#include "engine/graphics/renderer.h"

// Making textures from textures. Parts of a texture are given in shares of it, 0 to 1.
namespace tt {

constexpr Rect whole_texture{0, 0, 1, 1};
constexpr Rgba untinted{255, 255, 255, 255};

// Two triangles.
std::array<Vertex, 6> triangles(const Quad& pixels, const Quad& texture, const std::array<Rgba, 4>& colours);
inline std::array<Vertex, 6> triangles(const Quad& pixels, const Quad& texture, Rgba colour) {
    return triangles(pixels, texture, {colour, colour, colour, colour});
}

std::shared_ptr<Texture> scaled_copy(Renderer& renderer, const std::shared_ptr<Texture>& source, const Rect& part,
                                     PixelSize size);
// The same, laid on black.
std::shared_ptr<Texture> opaque_copy(Renderer& renderer, const std::shared_ptr<Texture>& source);

// The texture, or a halving of it that is small enough not to shimmer when this many texels fall on each pixel.
std::shared_ptr<Texture> reduced_for(Renderer& renderer, std::shared_ptr<Texture> texture, double texels_per_pixel);
// Whether that is a halving.
bool is_reduced_for(double texels_per_pixel);

// At half the resolution or less, which a blur hides. `radius` is in the source's pixels.
std::shared_ptr<Texture> blurred(Renderer& renderer, std::shared_ptr<Texture> source, Rect part, double radius);

// At least one pixel each way, and no more than every GPU takes.
PixelSize whole_pixels(Vec2 size);

}  // namespace tt

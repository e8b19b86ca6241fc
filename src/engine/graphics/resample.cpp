/*
 * Makes new textures by having the Renderer draw existing ones: scaled, laid on black, halved or
 * blurred. All drawing goes through fill, which stretches a part of the source over the entire
 * target. A blur first shrinks its source by repeated scaled copies, then passes the picture back
 * and forth between two textures.
 */
#include "engine/graphics/resample.h"

#include <utility>

namespace tt {
namespace {

constexpr double largest_side = 4096;
constexpr double most_texels_per_pixel = 2.05;  // up to 2, linear filtering still reads every texel

// In texels of the reduced picture.
constexpr double largest_blur_radius = 2.2;
constexpr double largest_pass_radius = 1.3;
constexpr double tap_distance_per_radius = 1.29;  // gives the shader's three weights that standard deviation

// Rounds up, so 5 becomes 3 and 1 stays 1: no side reaches zero.
PixelSize halved(PixelSize size) { return {(size.width + 1) / 2, (size.height + 1) / 2}; }

void fill(Renderer& renderer, const DrawState& state, const std::shared_ptr<Texture>& source,
          const Rect& part = whole_texture) {
    const Rect area = Rect::at({}, state.target->size.as_vector());
    renderer.draw(state, source, triangles(area.corners(), part.corners(), untinted));
}

Effect blur_along(Vec2 texels) { return {Shader::blur, {static_cast<float>(texels.x), static_cast<float>(texels.y)}}; }

}  // namespace

// Both triangles share the diagonal from corner 0 to corner 2, so the corners must go round the
// quad in order.
std::array<Vertex, 6> triangles(const Quad& pixels, const Quad& texture, const std::array<Rgba, 4>& colours) {
    const auto corner = [&](int i) {
        return Vertex{static_cast<float>(pixels[i].x), static_cast<float>(pixels[i].y),
                      static_cast<float>(texture[i].x), static_cast<float>(texture[i].y), colours[i]};
    };
    return {corner(0), corner(1), corner(2), corner(0), corner(2), corner(3)};
}

std::shared_ptr<Texture> scaled_copy(Renderer& renderer, const std::shared_ptr<Texture>& source, const Rect& part,
                                     PixelSize size) {
    const std::shared_ptr<Texture> copy = renderer.make_texture(size);
    // A new texture's contents are undefined, so they are replaced, not blended with.
    fill(renderer, {.target = copy, .blend = Blend::none}, source, part);
    copy->opaque = source->opaque;
    return copy;
}

std::shared_ptr<Texture> opaque_copy(Renderer& renderer, const std::shared_ptr<Texture>& source) {
    const std::shared_ptr<Texture> copy = renderer.make_texture(source->size);
    // Must come before the fill, which blends with what is already there.
    renderer.clear(copy, {0, 0, 0, 255});
    fill(renderer, {.target = copy}, source);
    copy->opaque = true;
    return copy;
}

bool is_reduced_for(double texels_per_pixel) { return texels_per_pixel > most_texels_per_pixel; }

std::shared_ptr<Texture> reduced_for(Renderer& renderer, std::shared_ptr<Texture> texture, double texels_per_pixel) {
    // With 5 texels a pixel, 5 and 2.5 each take a halving and 1.25 ends the loop. Each halving is
    // kept on the texture above it for later calls.
    for (; texels_per_pixel > most_texels_per_pixel && texture->size != PixelSize{1, 1}; texels_per_pixel /= 2) {
        if (!texture->half) texture->half = scaled_copy(renderer, texture, whole_texture, halved(texture->size));
        texture = texture->half;
    }
    return texture;
}

std::shared_ptr<Texture> blurred(Renderer& renderer, std::shared_ptr<Texture> source, Rect part, double radius) {
    PixelSize size = whole_pixels(part.size() * source->size.as_vector());
    radius = clamp(radius, 0, largest_side);
    // Runs at least once, so the passes below draw over a copy and not the caller's texture. A
    // radius of 8 becomes 4, then 2, and stops.
    do {
        size = halved(size);
        radius /= 2;
        // Only the first copy cuts out the part; later ones take all of what it left.
        source = scaled_copy(renderer, source, std::exchange(part, whole_texture), size);
    } while (radius > largest_blur_radius);

    // Blurs add up by their squares.
    const int rounds = 1 + static_cast<int>(std::pow(radius / largest_pass_radius, 2));
    // A radius of 2 takes 3 rounds of about 1.15 each.
    const double step = radius / std::sqrt(rounds) * tap_distance_per_radius;
    const std::shared_ptr<Texture> spare = renderer.make_texture(size);
    for (int round = 0; round < rounds; ++round) {
        fill(renderer, {.target = spare, .blend = Blend::none, .effect = blur_along({step, 0})}, source);
        fill(renderer, {.target = source, .blend = Blend::none, .effect = blur_along({0, step})}, spare);
    }
    return source;
}

PixelSize whole_pixels(Vec2 size) {
    // Clamped before rounding, so 0.3 gives 1 and 5000 gives 4096.
    const auto side = [](double pixels) { return static_cast<int>(std::lround(clamp(pixels, 1, largest_side))); };
    return {side(size.x), side(size.y)};
}

}  // namespace tt

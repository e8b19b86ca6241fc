#include "baker/rig/outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tt::bake {
namespace {

constexpr int sides = 16;  // the directions of the outline's edges, evenly round
// A texture drawn with linear filtering reads every texel whose centre lies within one texel of a pixel's, each way.
// The margin covers the rounding of vertices, places and the file's shares.
constexpr double reach = 1.25;
constexpr int smallest_side = 24;            // in texels: below it, a rectangle is as quick
constexpr double least_worth_sparing = 0.1;  // of the rectangle
constexpr int smallest_solid_side = 8;       // in texels
constexpr std::uint8_t opaque = 255;

// Cuts away what lies beyond the line, on the side that `normal` points to.
std::vector<Vec2> clipped(const std::vector<Vec2>& polygon, Vec2 normal, double offset) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const double over_a = dot(a, normal) - offset;
        const double over_b = dot(b, normal) - offset;
        if (over_a <= 0) kept.push_back(a);
        if ((over_a < 0) != (over_b < 0) && over_a != over_b) kept.push_back(lerp(a, b, over_a / (over_a - over_b)));
    }
    return kept;
}

// Without a vertex that repeats the one before, as where an edge of no length was cut.
std::vector<Vec2> without_repeats(const std::vector<Vec2>& polygon) {
    constexpr double closest = 1e-6;
    std::vector<Vec2> kept;
    for (const Vec2 point : polygon) {
        if (kept.empty() || distance(kept.back(), point) > closest) kept.push_back(point);
    }
    while (kept.size() > 1 && distance(kept.back(), kept.front()) <= closest) kept.pop_back();
    return kept;
}

}  // namespace

std::vector<Vec2> outline_of(const Raster& picture) {
    const int width = picture.width();
    const int height = picture.height();
    if (width < smallest_side || height < smallest_side) return {};
    std::array<Vec2, sides> normals;
    std::array<double, sides> offsets;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        normals[i] = {std::cos(angle), std::sin(angle)};
        offsets[i] = -std::numeric_limits<double>::infinity();
    }
    const Image image = picture.image();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3] == 0) continue;
            for (int i = 0; i < sides; ++i) {
                const Vec2 normal = normals[i];
                const double far = dot(normal, {x + 0.5, y + 0.5}) + (std::abs(normal.x) + std::abs(normal.y)) * reach;
                offsets[i] = std::max(offsets[i], far);
            }
        }
    }
    const Vec2 size{1.0 * width, 1.0 * height};
    std::vector<Vec2> polygon{{0, 0}, {size.x, 0}, size, {0, size.y}};
    for (int i = 0; i < sides && !polygon.empty(); ++i) polygon = clipped(polygon, normals[i], offsets[i]);
    polygon = without_repeats(polygon);
    if (polygon.size() < 3 || area_of(polygon) > size.x * size.y * (1 - least_worth_sparing)) return {};
    for (Vec2& point : polygon) point = point / size;
    return polygon;
}

Rect solid_of(const Raster& picture) {
    const int width = picture.width();
    const int height = picture.height();
    const Image image = picture.image();
    // For each column, how many opaque texels run up from this row; the largest rectangle of them stands on one row.
    std::vector<int> run(width + 1, 0);
    struct Texels {
        int left = 0, top = 0, right = 0, bottom = 0;  // the last column and row are in it
        long area() const { return static_cast<long>(right - left + 1) * (bottom - top + 1); }
    } best{0, 0, -1, -1};
    std::vector<int> rising;  // columns whose runs grow from left to right
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            run[x] = image.pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3] == opaque ? run[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            while (!rising.empty() && run[rising.back()] >= run[x]) {
                const int tallest = run[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const Texels found{left, y - tallest + 1, x - 1, y};
                if (tallest > 0 && found.area() > best.area()) best = found;
            }
            rising.push_back(x);
        }
    }
    // A point within a texel of the rectangle's edge reads the texels beyond it too.
    const Rect solid{best.left + 1.0, best.top + 1.0, 1.0 * best.right, 1.0 * best.bottom};
    if (solid.width() < smallest_solid_side || solid.height() < smallest_solid_side) return {};
    return {solid.left / width, solid.top / height, solid.right / width, solid.bottom / height};
}

double area_of(const std::vector<Vec2>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace tt::bake

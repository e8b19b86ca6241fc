/*
 * Draws a solid border and a fading glow round a banner. The glow is a set of closed rings laid
 * edge to edge outside the border, and all widths are shares of the banner's width, so the frame
 * grows with it.
 */
#include "services/ads/banner_frame.h"

#include <array>
#include <cmath>
#include <vector>

namespace tt {
namespace {

constexpr Colour frame_colour{233, 255, 166};
constexpr double border_share = 1.0 / 320;  // of the banner's width
constexpr double glow_share = 5.0 / 320;
constexpr double faintest_glow = 0.2;
constexpr int glow_rings = 10;

using Outline = std::array<Vec2, 8>;

// Clockwise round `area` at that distance, with the corners cut.
Outline outline_around(const Rect& area, double distance) {
    // Negative insets enlarge the area. At distance 4, wide goes out 4 sideways and 2 up and down,
    // and tall the reverse; joining their corners makes the slanted cuts.
    const Rect wide = area.inset({-distance, -distance / 2});
    const Rect tall = area.inset({-distance / 2, -distance});
    return {{{tall.left, tall.top},
             {tall.right, tall.top},
             {wide.right, wide.top},
             {wide.right, wide.bottom},
             {tall.right, tall.bottom},
             {tall.left, tall.bottom},
             {wide.left, wide.bottom},
             {wide.left, wide.top}}};
}

void fill_between(Canvas& canvas, const Outline& outer, const Outline& inner, double alpha) {
    std::vector<StripColumn> columns;
    // One step past the last point wraps round to the first, so eight points give nine columns and
    // the ring closes.
    for (std::size_t i = 0; i <= outer.size(); ++i)
        columns.push_back({outer[i % outer.size()], inner[i % inner.size()]});
    canvas.fill_strip(columns, {frame_colour, alpha});
}

}  // namespace

void draw_banner_frame(Canvas& canvas, const Rect& banner) {
    const Rect border = banner.inset(uniform(-banner.width() * border_share));
    canvas.fill_rect(border, {frame_colour});

    const double ring_width = banner.width() * glow_share / glow_rings;
    for (int ring = 0; ring < glow_rings; ++ring) {
        // Ring 0 has alpha 1 and ring 9 has 9 / 9.0 of the way to 0.2. For a banner 320 wide each
        // ring is 0.5 wide.
        fill_between(canvas, outline_around(border, ring_width * (ring + 1)), outline_around(border, ring_width * ring),
                     std::lerp(1.0, faintest_glow, ring / (glow_rings - 1.0)));
    }
}

}  // namespace tt

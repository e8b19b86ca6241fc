/*
 * Packs pictures into one texture and reports where each landed. `pack` sorts them by height, has
 * `stack` try that order at ever smaller widths, keeps the cheapest layout that is not too high,
 * and only then copies pixels. Boxes and places stay indexed by the caller's order, whatever the
 * order of placing.
 */
#include "baker/rig/atlas.h"

#include <algorithm>
#include <numeric>

namespace tt::bake {
namespace {

constexpr int longest_side = 4096;
// With each picture's own transparent rim, enough to keep neighbours apart when drawn at a quarter of the size.
constexpr int gap = 2;

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<PixelBox> boxes;

    // Squarer is better, all else being equal.
    long cost() const { return 16L * width * height + 1L * (width - height) * (width - height) / 4; }
};

// Drops each picture, in the given order, onto the lowest place of those already there.
Layout stack(const std::vector<Raster>& pictures, const std::vector<std::size_t>& order, int width) {
    Layout layout{.boxes = std::vector<PixelBox>(pictures.size())};
    // The first free row of each column. The extra columns let a picture at the right edge look up
    // and fill its gap without leaving the vector.
    std::vector<int> skyline(width + gap);
    for (const std::size_t index : order) {
        PixelBox box{0, std::numeric_limits<int>::max(), pictures[index].width(), pictures[index].height()};
        for (int x = 0; x + box.width <= width; ++x) {
            // Where a column is level with its left neighbour, starting one further left gives a
            // place at least as good, so only steps are tried.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + box.width + gap);
            if (y < box.y) box = {x, y, box.width, box.height};
        }
        std::fill_n(skyline.begin() + box.x, box.width + gap, box.y + box.height + gap);
        layout.width = std::max(layout.width, box.x + box.width);
        layout.height = std::max(layout.height, box.y + box.height);
        layout.boxes[index] = box;
    }
    return layout;
}

}  // namespace

std::optional<Atlas> pack(const std::vector<Raster>& pictures) {
    if (pictures.empty()) return Atlas{Raster(1, 1)};
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return pictures[index].height(); });

    std::optional<Layout> best;
    const int widest = std::ranges::max(pictures, {}, &Raster::width).width();
    // Widths go 4096, 3584, 3136 and so on down to exactly the widest picture, after which 0 ends
    // the loop. Any narrower and `stack` would find no place for that picture. If it is wider than
    // 4096, nothing is tried or returned.
    for (int width = longest_side; width >= widest; width = width > widest ? std::max(widest, width * 7 / 8) : 0) {
        const Layout layout = stack(pictures, order, width);
        if (layout.height <= longest_side && (!best || layout.cost() < best->cost())) best = layout;
    }
    if (!best) return {};

    Atlas atlas{Raster(best->width, best->height)};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        atlas.pixels.paste(pictures[i], best->boxes[i].x, best->boxes[i].y);
        atlas.places.push_back(area_of(best->boxes[i], atlas.pixels, {0, 0, 1, 1}));
    }
    return atlas;
}

}  // namespace tt::bake

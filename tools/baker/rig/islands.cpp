/*
 * Splits a cutout recursively at its largest empty lane until none is large enough. `widest_lane`
 * finds a candidate among columns and among rows, `sides_of` cuts through the middle of the
 * larger, and each side is trimmed to its paint before it is split again. Art without such a lane
 * comes back whole and untrimmed.
 */
#include "baker/rig/islands.h"

#include <algorithm>

namespace tt::bake {
namespace {

// A lane of fewer pixels is not worth another piece.
constexpr int smallest_lane_area = 12'000;
constexpr int narrowest_lane = 8;

struct Lane {
    int middle = 0;
    int width = 0;
};

// The longest run of unpainted lines between painted ones.
Lane widest_lane(const std::vector<bool>& painted) {
    Lane widest;
    std::optional<int> last_painted;
    for (int line = 0; line < std::ssize(painted); ++line) {
        if (!painted[line]) continue;
        const int width = last_painted ? line - *last_painted - 1 : 0;
        if (width >= narrowest_lane && width > widest.width) widest = {line - width / 2, width};
        last_painted = line;
    }
    return widest;
}

// The two sides of the largest lane, or nothing.
std::vector<PixelBox> sides_of(const Image& image) {
    std::vector<bool> columns(image.width);
    std::vector<bool> rows(image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.row(y)[bytes_per_pixel * x + 3] > 0) columns[x] = rows[y] = true;
        }
    }
    const auto [x, width] = widest_lane(columns);
    const auto [y, height] = widest_lane(rows);
    // A lane counts over the full image: 20 columns by 500 rows make 10,000, too little, while 30
    // by 500 are enough.
    if (std::max(width * image.height, height * image.width) < smallest_lane_area) return {};
    if (width * image.height > height * image.width)
        return {{0, 0, x, image.height}, {x, 0, image.width - x, image.height}};
    return {{0, 0, image.width, y}, {0, y, image.width, image.height - y}};
}

Cutout cropped(const Cutout& cutout, const PixelBox& box) {
    return {cutout.pixels.cropped(box), area_of(box, cutout.pixels, cutout.area)};
}

}  // namespace

std::vector<Cutout> split_into_islands(const Cutout& cutout) {
    std::vector<Cutout> islands;
    for (const PixelBox& box : sides_of(cutout.pixels.image())) {
        const Cutout side = cropped(cutout, box);
        // Both sides hold paint, since a lane lies between painted lines, so there is a box to
        // unwrap.
        for (const Cutout& island : split_into_islands(cropped(side, side.pixels.painted().value())))
            islands.push_back(island);
    }
    return islands.empty() ? std::vector{cutout} : islands;
}

}  // namespace tt::bake

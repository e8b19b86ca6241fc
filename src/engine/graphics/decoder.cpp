/*
 * Decodes a PNG holding equally wide frames side by side into one texture per frame, shrinking
 * large pictures on the way. Rows are read one at a time, cut into a slice per frame and uploaded
 * in batches, so the whole strip is never held here at full size. A failure gives an empty list.
 */
#include "engine/graphics/decoder.h"

#include <algorithm>

#include "engine/graphics/shrinker.h"

namespace tt {
namespace {

constexpr int rows_per_upload = 32;
constexpr double smallest_area_to_shrink = 500'000;
constexpr double largest_useful_scale = 0.8;
constexpr double smallest_scale = 0.5;  // below it, mixing four neighbours would skip pixels

PixelSize scaled(PixelSize size, double scale) {
    const auto side = [&](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); };
    return {side(size.width), side(size.height)};
}

}  // namespace

PixelSize kept_size(PixelSize stored, double scale) {
    // 1000x500 just qualifies: at 0.8 it is kept as 800x400, at 0.3 as 500x250, at 0.9 unchanged.
    const bool shrinks = scale <= largest_useful_scale && 1.0 * stored.width * stored.height >= smallest_area_to_shrink;
    return shrinks ? scaled(stored, std::max(scale, smallest_scale)) : stored;
}

std::vector<std::shared_ptr<Texture>> decode_picture(Renderer& renderer, const std::filesystem::path& file, int frames,
                                                     double scale) {
    PngReader strip(file);
    if (strip.width() < frames) return {};
    // Whole division: a strip 10 wide with 3 frames gives 3 each, and the last column is ignored.
    const PixelSize stored{strip.width() / frames, strip.height()};
    const PixelSize kept = kept_size(stored, scale);
    std::vector<Shrinker> shrinkers(frames, Shrinker(stored, kept));
    std::vector<std::shared_ptr<Texture>> textures;
    for (int frame = 0; frame < frames; ++frame) textures.push_back(renderer.make_texture(kept));

    const std::size_t frame_bytes = bytes_per_pixel * stored.width;
    const Alpha alpha = strip.alpha();
    bool opaque = alpha != Alpha::premultiplied;
    for (int rows_read = 1; rows_read <= stored.height; ++rows_read) {
        const auto row = strip.next_row();
        if (row.empty()) return {};
        // `&=` still calls `premultiply` once `opaque` is false; `&&` would leave later rows
        // unconverted.
        if (alpha == Alpha::straight) opaque &= premultiply(row);
        for (int frame = 0; frame < frames; ++frame) {
            shrinkers[frame].add_row(row.subspan(frame_bytes * frame, frame_bytes));
            // A height of 70 uploads after rows 32, 64 and 70.
            if (rows_read % rows_per_upload != 0 && rows_read != stored.height) continue;
            Image rows = shrinkers[frame].take_rows();
            const int top = shrinkers[frame].rows_made() - rows.height;
            renderer.write(textures[frame], top, std::move(rows));
        }
    }
    for (const auto& texture : textures) texture->opaque = opaque;
    return textures;
}

}  // namespace tt

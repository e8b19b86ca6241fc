#include "engine/graphics/decoder.h"

#include <algorithm>

#include "engine/graphics/shrinker.h"

namespace tt {
namespace {

// Without a branch the compiler does many pixels at a time.
bool is_opaque(std::span<const std::uint8_t> pixels) {
    std::uint8_t faintest = 255;
    for (std::size_t at = 0; at < pixels.size(); at += bytes_per_pixel) faintest &= pixels[at + 3];
    return faintest == 255;
}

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
    const bool shrinks = scale <= largest_useful_scale && 1.0 * stored.width * stored.height >= smallest_area_to_shrink;
    return shrinks ? scaled(stored, std::max(scale, smallest_scale)) : stored;
}

bool premultiply(std::span<std::uint8_t> pixels) {
    // Multiplying by full opacity leaves every pixel as it is, and most rows of most pictures are opaque.
    if (is_opaque(pixels)) return true;
    // Without a branch, and dividing by shifts, the compiler does many pixels at a time.
    for (std::size_t at = 0; at < pixels.size(); at += bytes_per_pixel) {
        const std::uint8_t alpha = pixels[at + 3];
        for (std::size_t i = 0; i < bytes_per_pixel; ++i) {
            const std::uint16_t product = (i < 3 ? pixels[at + i] : 255) * alpha + 128;
            pixels[at + i] = static_cast<std::uint16_t>(product + (product >> 8)) >> 8;
        }
    }
    return false;
}

std::vector<std::shared_ptr<Texture>> decode_picture(Renderer& renderer, const std::filesystem::path& file, int frames,
                                                     double scale) {
    PngReader strip(file);
    if (strip.width() < frames) return {};
    const PixelSize stored{strip.width() / frames, strip.height()};
    const PixelSize kept = kept_size(stored, scale);
    std::vector<Shrinker> shrinkers(frames, Shrinker(stored, kept));
    std::vector<std::shared_ptr<Texture>> textures;
    for (int frame = 0; frame < frames; ++frame) textures.push_back(renderer.make_texture(kept));

    const std::size_t frame_bytes = bytes_per_pixel * stored.width;
    bool opaque = true;
    for (int rows_read = 1; rows_read <= stored.height; ++rows_read) {
        const auto row = strip.next_row();
        if (row.empty()) return {};
        opaque &= premultiply(row);
        for (int frame = 0; frame < frames; ++frame) {
            shrinkers[frame].add_row(row.subspan(frame_bytes * frame, frame_bytes));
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

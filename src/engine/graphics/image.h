#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

// Pixels in memory: RGBA with straight alpha, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// What logic needs to know of a picture file, readable without decoding it. The baker keeps it in a text chunk;
// a PNG without that chunk has one frame and one pixel per unit.
struct PictureInfo {
    int frames = 1;  // equally wide, side by side
    Vec2 size;       // of one frame, in room units
    Rect stored;     // the part of each frame that the pixels cover, transparent margins being trimmed
};

// Both are safe on any thread, and give nothing for a missing or damaged file.
std::optional<PictureInfo> read_picture_info(const std::filesystem::path& file);
std::optional<Image> read_png(const std::filesystem::path& file);

bool write_png(const std::filesystem::path& file, const Image& image, const std::optional<PictureInfo>& info = {});

}  // namespace tt

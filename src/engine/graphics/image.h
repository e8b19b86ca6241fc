#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace tt {

constexpr std::size_t bytes_per_pixel = 4;

// Pixels in memory: RGBA, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    bool premultiplied = false;  // its colours, as the renderer takes them, rather than straight

    std::span<const std::uint8_t> row(int y) const {
        return std::span(pixels).subspan(bytes_per_pixel * width * y, bytes_per_pixel * width);
    }
};

// What logic needs to know of a picture file, readable without decoding it. The baker keeps it in a text chunk;
// a PNG without that chunk has one frame and one pixel per unit.
struct PictureInfo {
    int frames = 1;  // equally wide, side by side
    Vec2 size;       // of one frame, in room units
    Rect stored;     // the part of each frame that the pixels cover, transparent margins being trimmed
};

// Colours multiplied by alpha by the renderer's own rule, which keeps alpha as it is. Returns whether every pixel is
// opaque.
bool premultiply(std::span<std::uint8_t> pixels);
// Unless it is already.
bool premultiply(Image& image);
// Back, as nearly as the bytes allow.
void straighten_alpha(std::span<std::uint8_t> pixels);

// How a file's colours stand to its alpha. Files that we bake are premultiplied and say whether they are opaque.
enum class Alpha { straight, premultiplied, opaque };

// Reads a picture a row at a time, so that a large one is never whole in memory.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file);
    // From a file's bytes in memory, which must outlive the reader.
    explicit PngReader(std::string_view bytes);
    ~PngReader();

    // Both are 0 for a missing or damaged file.
    int width() const;
    int height() const;
    std::optional<PictureInfo> picture_info() const;
    Alpha alpha() const;

    // Each of the `height()` rows in turn: the caller's to change until the next call. Empty where the file is damaged.
    std::span<std::uint8_t> next_row();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// All are safe on any thread, and give nothing for a missing or damaged file. The pixels are as the file keeps them.
std::optional<PictureInfo> read_picture_info(const std::filesystem::path& file);
std::optional<Image> read_png(const std::filesystem::path& file);
std::optional<Image> decode_png(std::string_view bytes);

// A premultiplied image is marked as such, so that it is not premultiplied again when it is read.
bool write_png(const std::filesystem::path& file, const Image& image, const std::optional<PictureInfo>& info = {});

}  // namespace tt

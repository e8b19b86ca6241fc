#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

// Our PNGs are ordinary ones, written so that they can be read several times faster: no row is filtered, and each data
// chunk is a band of rows that inflates by itself, small enough to stay in the processor's cache.
namespace tt {

struct Image;

using Bytes = std::vector<std::uint8_t>;

// An empty private chunk marks such a file. Its name tells editors to drop it when they rewrite the pixels.
constexpr char banded_chunk_name[] = "baND";

// The contents of the data chunks; none if the compressor fails.
std::vector<Bytes> deflate_bands(const Image& image);

class BandReader {
public:
    // The file stands at its first data chunk.
    BandReader(std::FILE* file, int width, int height);

    // Valid until the next call. Empty when the file is damaged.
    std::span<std::uint8_t> next_row();

private:
    bool read_chunk();
    bool inflate_band();

    std::FILE* file_;
    int width_;
    int height_;
    int rows_read_ = 0;
    Bytes chunk_;
    Bytes band_;
};

}  // namespace tt

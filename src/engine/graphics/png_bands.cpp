/*
 * Compresses an image into one zlib stream cut into bands, and reads it back a band at a time. The
 * writer makes no band refer to an earlier one, and the reader completes each so that it inflates
 * alone. Both sides work out the rows per band from the width, and nothing in the file records it,
 * so changing that rule can make existing files unreadable.
 */
#include "engine/graphics/png_bands.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "engine/graphics/image.h"

namespace tt {
namespace {

constexpr std::size_t band_bytes = 256 << 10;
constexpr int compression_level = 4;
constexpr std::uint8_t no_filter = 0;
constexpr std::size_t chunk_name_bytes = 4;
constexpr std::size_t stream_header_bytes = 2;
constexpr std::uint8_t empty_last_block[] = {0x03, 0x00};

// A row starts with the number of its filter.
std::size_t stride_of(int width) { return 1 + bytes_per_pixel * width; }
// At width 256 a row takes 1025 bytes, so 262144 bytes hold 255 rows. A row larger than a band
// still gets one to itself.
int rows_per_band(int width) { return static_cast<int>(std::max<std::size_t>(1, band_bytes / stride_of(width))); }

std::optional<std::uint32_t> read_number(std::FILE* file) {
    std::uint8_t bytes[4];
    if (std::fread(bytes, sizeof bytes, 1, file) != 1) return {};
    // The most significant byte comes first, so 0, 0, 1, 0 is 256.
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

Bytes unfiltered_rows(const Image& image, int first, int end) {
    Bytes rows;
    for (int y = first; y < end; ++y) {
        rows.push_back(no_filter);
        const auto row = image.row(y);
        rows.insert(rows.end(), row.begin(), row.end());
    }
    return rows;
}

}  // namespace

std::vector<Bytes> deflate_bands(const Image& image) {
    z_stream stream{};
    if (deflateInit(&stream, compression_level) != Z_OK) return {};
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);

    std::vector<Bytes> bands;
    for (int first = 0; first < image.height; first += rows_per_band(image.width)) {
        const int end = std::min(image.height, first + rows_per_band(image.width));
        Bytes rows = unfiltered_rows(image, first, end);
        // Twice the usual size leaves room for rows that grow when compressed.
        Bytes band(2 * band_bytes);
        stream.next_in = rows.data();
        stream.avail_in = rows.size();
        stream.next_out = band.data();
        stream.avail_out = band.size();
        // A full flush ends on a whole byte and forgets earlier data, which lets the next band
        // stand alone. A full buffer is refused, since output may be left over.
        if (deflate(&stream, end == image.height ? Z_FINISH : Z_FULL_FLUSH) < 0 || stream.avail_out == 0) return {};
        bands.emplace_back(band.data(), stream.next_out);
    }
    return bands;
}

BandReader::BandReader(std::FILE* file, int width, int height) : file_(file), width_(width), height_(height) {}

std::span<std::uint8_t> BandReader::next_row() {
    const int row_in_band = rows_read_ % rows_per_band(width_);
    // Only the first row of a band reads from the file. The count goes up afterwards, because
    // inflate_band uses it to tell which band this is.
    if (row_in_band == 0 && !(read_chunk() && inflate_band())) return {};
    ++rows_read_;
    const auto row = std::span(band_).subspan(row_in_band * stride_of(width_), stride_of(width_));
    // The filter byte is checked and left out of the result; a filtered row counts as damage.
    return row.front() == no_filter ? row.subspan(1) : std::span<std::uint8_t>{};
}

// Its name and its contents, which is what the checksum covers.
bool BandReader::read_chunk() {
    const auto length = read_number(file_);
    // Checked before the buffer grows, so a damaged length cannot ask for a huge one. The writer
    // keeps to the same bound.
    if (!length || *length > 2 * band_bytes) return false;
    chunk_.resize(chunk_name_bytes + *length);
    return std::fread(chunk_.data(), chunk_.size(), 1, file_) == 1 &&
           read_number(file_) == libdeflate_crc32(0, chunk_.data(), chunk_.size());
}

bool BandReader::inflate_band() {
    // The inflater takes only whole streams, so each band is given an end.
    for (const std::uint8_t byte : empty_last_block) chunk_.push_back(byte);
    // Only the first band carries the zlib header, which a raw inflater must not see.
    const auto deflated = std::span(chunk_).subspan(chunk_name_bytes + (rows_read_ == 0 ? stream_header_bytes : 0));
    // The last band may be shorter: at width 256 and height 600 it has 600 - 510 = 90 rows.
    band_.resize(stride_of(width_) * std::min(rows_per_band(width_), height_ - rows_read_));
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With no place given for the output size, success means that the band filled the buffer
    // exactly.
    return inflater && libdeflate_deflate_decompress(inflater.get(), deflated.data(), deflated.size(), band_.data(),
                                                     band_.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

}  // namespace tt

/*
 * Turns source rows, fed from top to bottom, into the rows of a smaller picture by blending
 * neighbours. Tables made once say which two source columns or rows each new one lies between. A
 * row is blended downwards first, then across, and collects in a buffer until it is taken, so a
 * caller can work through a picture in strips.
 */
#include "engine/graphics/shrinker.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tt {
namespace {

// The weights add up to 256, so the sum is at most 255 * 256 + 128 = 65408 and fits in 16 bits.
void mix_into(std::span<std::uint8_t> upper, std::span<const std::uint8_t> lower, std::uint16_t weight) {
    for (std::size_t i = 0; i < upper.size(); ++i) {
        upper[i] = static_cast<std::uint16_t>(upper[i] * (256 - weight) + lower[i] * weight + 128) >> 8;
    }
}

// Two channels at a time.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    // Each kept byte has an empty one above it, so a product grows into that gap and never carries
    // into the next channel.
    constexpr std::uint32_t lanes = 0x00ff00ff;
    const auto weigh = [&](int shift) {
        return ((a >> shift) & lanes) * (256 - weight) + ((b >> shift) & lanes) * weight + 0x00800080;
    };
    // The even channels are shifted back down; the odd ones were shifted down before weighing, so
    // their results already lie in place.
    return ((weigh(0) >> 8) & lanes) | (weigh(8) & ~lanes);
}

}  // namespace

Shrinker::Shrinker(PixelSize from, PixelSize to)
    : keeps_size_(from == to), columns_(taps(from.width, to.width)), rows_(taps(from.height, to.height)) {}

Image Shrinker::take_rows() {
    // Read before the exchange, which leaves a vector without storage.
    const std::size_t capacity = made_.capacity();
    Image rows{static_cast<int>(columns_.size()), static_cast<int>(made_.size() / bytes_per_pixel / columns_.size()),
               std::exchange(made_, {})};
    made_.reserve(capacity);
    return rows;
}

std::vector<Shrinker::Tap> Shrinker::taps(int from, int to) {
    std::vector<Tap> result;
    for (int i = 0; i < to; ++i) {
        // Matches pixel centres. From 3 to 2, the places are 0.25 and 1.75: pixels 0 and 1 with
        // weight 64, then 1 and 2 with weight 192.
        const double place = std::max(0.0, (i + 0.5) * from / to - 0.5);
        const int first = static_cast<int>(place);
        result.push_back({first, std::min(first + 1, from - 1), static_cast<std::uint16_t>((place - first) * 256)});
    }
    return result;
}

void Shrinker::add_row(std::span<const std::uint8_t> row) {
    if (keeps_size_) {
        made_.insert(made_.end(), row.begin(), row.end());
        ++rows_made_;
        return;
    }
    // A row is made once the lower of its two source rows arrives. From 3 to 2, the first source
    // row makes nothing and the next two make one each.
    for (; rows_made_ < std::ssize(rows_) && rows_[rows_made_].second == rows_added_; ++rows_made_) {
        const Tap& tap = rows_[rows_made_];
        // This overwrites the row above, which no later row needs: when shrinking, places are at
        // least one source row apart.
        if (tap.first != tap.second) mix_into(row_above_, row, tap.weight);
        append_narrowed(tap.first != tap.second ? row_above_ : row);
    }
    row_above_.assign(row.begin(), row.end());
    ++rows_added_;
}

void Shrinker::append_narrowed(std::span<const std::uint8_t> row) {
    const auto pixel = [row](int x) {
        std::uint32_t value;
        std::memcpy(&value, &row[bytes_per_pixel * x], bytes_per_pixel);
        return value;
    };
    const std::size_t start = made_.size();
    made_.resize(start + bytes_per_pixel * columns_.size());
    // Taken after the resize, which may move the buffer.
    std::uint8_t* out = &made_[start];
    for (const Tap& tap : columns_) {
        const std::uint32_t left = pixel(tap.first);
        const std::uint32_t right = pixel(tap.second);
        const std::uint32_t value = left == right ? left : mix(left, right, tap.weight);  // most art is flat
        std::memcpy(out, &value, bytes_per_pixel);
        out += bytes_per_pixel;
    }
}

}  // namespace tt

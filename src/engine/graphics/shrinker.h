#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/renderer.h"

namespace tt {

// Makes the rows of an image from the premultiplied rows of one that is as large, or up to twice as large each way.
class Shrinker {
public:
    Shrinker(PixelSize from, PixelSize to);

    void add_row(std::span<const std::uint8_t> row);
    // Those made since the last call.
    Image take_rows();
    int rows_made() const { return rows_made_; }

private:
    // A place between two neighbouring pixels.
    struct Tap {
        int first;
        int second;
        std::uint16_t weight;  // of the second, in 256ths
    };

    static std::vector<Tap> taps(int from, int to);
    void append_narrowed(std::span<const std::uint8_t> row);

    bool keeps_size_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    int rows_added_ = 0;
    int rows_made_ = 0;
    std::vector<std::uint8_t> row_above_;
    std::vector<std::uint8_t> made_;
};

}  // namespace tt

#pragma once

#include <cstdint>
#include <vector>

namespace tt {

// A recording in memory, played without a file: a video's sound. A frame is one sample of every channel.
struct Recording {
    int channels = 1;
    int rate = 44'100;
    std::vector<std::int16_t> interleaved;

    double length() const { return static_cast<double>(interleaved.size()) / (static_cast<double>(channels) * rate); }
};

}  // namespace tt

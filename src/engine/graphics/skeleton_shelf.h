#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>

#include "engine/skeleton/skeleton_data.h"

namespace tt {

// Skeletons read lately, kept between rooms: the menu, and a level played again, need not parse their files anew.
// A file that has changed since is read again.
class SkeletonShelf {
public:
    // Keeps those read last, as long as their files come to no more than this.
    explicit SkeletonShelf(std::uintmax_t most_bytes) : most_bytes_(most_bytes) {}

    LoadedSkeleton load(const std::filesystem::path& file);

private:
    struct Kept {
        std::shared_ptr<const SkeletonData> data;
        std::filesystem::file_time_type written;
        std::uintmax_t bytes = 0;
        long used = 0;
    };

    void make_room();

    std::uintmax_t most_bytes_;
    std::uintmax_t bytes_ = 0;
    long loads_ = 0;
    std::unordered_map<std::string, Kept> kept_;
};

}  // namespace tt

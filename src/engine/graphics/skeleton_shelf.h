#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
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

    // Reads those of these files that it does not keep yet, side by side on a few threads, so that a room's
    // skeletons take little more than the longest of them. Only as many as it can keep at once; a damaged file is
    // left for `load` to report.
    void read_ahead(std::span<const std::filesystem::path> files);

private:
    struct Stamp {
        std::filesystem::file_time_type written;
        std::uintmax_t bytes = 0;
    };
    struct Kept {
        std::shared_ptr<const SkeletonData> data;
        std::filesystem::file_time_type written;
        std::uintmax_t bytes = 0;
        long used = 0;
    };

    static std::optional<Stamp> stamp_of(const std::filesystem::path& file);
    bool keeps(const std::string& file, const Stamp& stamp) const;
    void keep(const std::string& file, const Stamp& stamp, const LoadedSkeleton& loaded);
    void make_room();

    std::uintmax_t most_bytes_;
    std::uintmax_t bytes_ = 0;
    long loads_ = 0;
    std::unordered_map<std::string, Kept> kept_;
};

}  // namespace tt

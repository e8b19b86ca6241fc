#include "engine/graphics/skeleton_shelf.h"

#include <algorithm>

namespace tt {

LoadedSkeleton SkeletonShelf::load(const std::filesystem::path& file) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error) return load_skeleton(file);  // which says what is wrong

    ++loads_;
    const auto found = kept_.find(file.string());
    if (found != kept_.end() && found->second.written == written && found->second.bytes == bytes) {
        found->second.used = loads_;
        return {found->second.data};
    }
    if (found != kept_.end()) {
        bytes_ -= found->second.bytes;
        kept_.erase(found);
    }
    LoadedSkeleton loaded = load_skeleton(file);
    if (!loaded.data || bytes > most_bytes_) return loaded;
    kept_[file.string()] = {loaded.data, written, bytes, loads_};
    bytes_ += bytes;
    make_room();
    return loaded;
}

void SkeletonShelf::make_room() {
    while (bytes_ > most_bytes_) {
        const auto oldest = std::ranges::min_element(kept_, {}, [](const auto& entry) { return entry.second.used; });
        bytes_ -= oldest->second.bytes;
        kept_.erase(oldest);
    }
}

}  // namespace tt

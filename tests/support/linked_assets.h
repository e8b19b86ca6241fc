#pragma once

#include <filesystem>

#include "support/temp_folder.h"

namespace tt {

// A copy of the assets made of links, from which files can be taken away or replaced without harm to the real ones.
class LinkedAssets {
public:
    LinkedAssets() { link_entries(std::filesystem::absolute(TALLYTAIL_ASSETS), path()); }

    const std::filesystem::path& path() const { return folder_.path(); }

    // Removes that file from the copy, and answers where it was.
    std::filesystem::path take_away(const std::filesystem::path& file) const {
        std::filesystem::path folder = path();
        for (const auto& step : file.parent_path()) {
            folder /= step;
            if (!is_symlink(folder)) continue;
            const auto real = read_symlink(folder);
            remove(folder);
            create_directory(folder);
            link_entries(real, folder);
        }
        remove(path() / file);
        return path() / file;
    }

private:
    static void link_entries(const std::filesystem::path& real, const std::filesystem::path& copy) {
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            create_symlink(entry.path(), copy / entry.path().filename());
        }
    }

    TempFolder folder_;
};

}  // namespace tt

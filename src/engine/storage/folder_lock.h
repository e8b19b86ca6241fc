#pragma once

#include <filesystem>

namespace tt {

// Keeps a second copy of the game off a data folder in use: two would overwrite each other's saves. The lock is the
// system's, so it goes with the process however that ends.
class FolderLock {
public:
    // Throws std::runtime_error, saying so, when another process holds the folder. A folder that cannot be written
    // to is no reason to stop: the game plays on without saving, and its Storage says so.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

}  // namespace tt

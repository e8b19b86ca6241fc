#pragma once

#include "baker/jobs/job.h"

namespace tt::bake {

// A new folder of a unique name inside `parent`, removed with all that it holds.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const fs::path& parent = fs::temp_directory_path());
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    static bool is_one(const fs::path& path);

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Relative to `folder`, in order.
std::vector<std::string> files_below(const fs::path& folder);

// Results by fingerprint, shared by every checkout and safe for bakers that run at once. Any trouble with it only
// means baking again.
class Cache {
public:
    explicit Cache(fs::path folder = {}) : folder_(std::move(folder)) {}  // without a folder it keeps nothing
    static Cache of_user();

    // Fills the empty folder `into`, or leaves it empty and gives false.
    bool fetch(const std::string& key, const fs::path& into) const;
    void keep(const std::string& key, const fs::path& results) const;
    void forget_unused() const;

private:
    fs::path folder_;
};

}  // namespace tt::bake

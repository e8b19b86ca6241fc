/*
 * Stores baked results as one folder per key, holding the files and an inventory of their names
 * and sizes. An entry is built under a temporary name and renamed into place when complete.
 * Fetching copies it out, checks the copy against the inventory and renews the entry's time, by
 * which unused entries are later dropped. Trouble in storing or fetching is swallowed or counts as
 * a miss, so the caller can simply bake again.
 */
#include "baker/jobs/folders.h"

#include <algorithm>
#include <cstdlib>

namespace tt::bake {
namespace {

constexpr std::string_view temporary_prefix = "tallytail-baking-";
constexpr std::chrono::days kept_unused{30};

// Names and sizes, to notice an entry that was damaged or partly cleaned away.
std::string inventory(const fs::path& folder) {
    // A file of 120 bytes at sd/a.png gives the line "sd/a.png 120".
    std::string text;
    for (const std::string& file : files_below(folder))
        text += file + ' ' + std::to_string(fs::file_size(folder / file)) + '\n';
    return text;
}

}  // namespace

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
    fs::create_directories(parent);
    std::string name = parent / (std::string(temporary_prefix) + "XXXXXX");
    if (!mkdtemp(name.data())) throw Fault("cannot make a folder in " + parent.string());
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

bool TemporaryFolder::is_one(const fs::path& path) { return path.filename().string().starts_with(temporary_prefix); }

std::vector<std::string> files_below(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // Directories are walked in no set order; without sorting, equal folders could give different
    // inventories.
    std::ranges::sort(files);
    return files;
}

Cache Cache::of_user() {
    // A variable that is unset or empty is passed over; with neither set, the cache has no folder
    // and keeps nothing.
    if (const char* folder = std::getenv("XDG_CACHE_HOME"); folder && *folder)
        return Cache(fs::path(folder) / "tallytail");
    if (const char* home = std::getenv("HOME"); home && *home) return Cache(fs::path(home) / ".cache/tallytail");
    return Cache();
}

bool Cache::fetch(const std::string& key, const fs::path& into) const {
    const fs::path entry = folder_ / key;
    std::error_code ignored;
    if (folder_.empty() || !fs::exists(entry, ignored)) return false;
    try {
        fs::copy(entry / "files", into, fs::copy_options::recursive);
        // The copy is checked, not the entry, so a copy that went wrong is noticed too.
        if (inventory(into) != read_file(entry / "inventory")) throw Fault("damaged");
        // Marks the entry as used today, which `forget_unused` goes by. Failing to do so does not
        // spoil the fetch.
        fs::last_write_time(entry, fs::file_time_type::clock::now(), ignored);
        return true;
    } catch (const std::exception&) {
        // The bad entry has to go, or a new one could not be renamed to its place. `into` may be
        // half filled and is emptied for the baking that follows.
        fs::remove_all(entry, ignored);
        fs::remove_all(into);
        fs::create_directory(into);
        return false;
    }
}

void Cache::keep(const std::string& key, const fs::path& results) const {
    if (folder_.empty()) return;
    try {
        // Made inside the cache's own folder, so that the rename stays within one file system and
        // other bakers never find a half-filled entry under a key.
        const TemporaryFolder entry(folder_);
        fs::copy(results, entry.path() / "files", fs::copy_options::recursive);
        write_file(entry.path() / "inventory", inventory(results));
        // Renaming onto an entry that has files fails, so the first baker's results stay. After a
        // success the destructor finds nothing left to remove.
        fs::rename(entry.path(), folder_ / key);
    } catch (const std::exception&) {
        // Another baker was faster, or there is no room.
    }
}

void Cache::forget_unused() const {
    if (folder_.empty()) return;
    try {
        const auto long_ago = fs::file_time_type::clock::now() - kept_unused;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            // A folder without an inventory, such as one still being filled, is left alone.
            if (fs::exists(entry.path() / "inventory") && entry.last_write_time() < long_ago) fs::remove_all(entry);
        }
    } catch (const fs::filesystem_error&) {
        // The next run tries again.
    }
}

}  // namespace tt::bake

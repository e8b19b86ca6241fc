/*
 * Keeps named text files inside one folder and replaces each in one step: the new text goes to a
 * neighbouring temporary file, which is then renamed over the old one. While a Together lives,
 * write only collects texts in held_; when the last one ends, save_held puts them all into one
 * joint file, and complete then copies them to their own files and removes the joint one. A joint
 * file found at the start is therefore a group that was not finished, and the constructor runs
 * complete on it. read_only_ and never_overwrite_ stop writes that could not work or would cost
 * the user a file.
 */
#include "engine/storage/storage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "engine/base/log.h"
#include "engine/storage/save_value.h"

namespace tt {

namespace fs = std::filesystem;

namespace {

// Call it straight after the call that failed, as the next system call may change errno.
std::error_code last_error() { return {errno, std::generic_category()}; }

// Other errors do not count: a folder that does not exist yet gives ENOENT and stays writable,
// since replace_file creates it.
bool forbids_writing(int error) { return error == EROFS || error == EACCES || error == EPERM; }

// The standard streams cannot force their bytes onto the disk.
class File {
public:
    File(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (is_open()) ::close(descriptor_);
    }

    bool is_open() const { return descriptor_ >= 0; }
    bool flush() const { return ::fsync(descriptor_) == 0; }

    bool write(std::string_view text) const {
        // The system may take only part of the text: if it takes 4 of 10 bytes, the next turn
        // offers the other 6. A call broken off by a signal is tried again.
        while (!text.empty()) {
            const ssize_t count = ::write(descriptor_, text.data(), text.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) text.remove_prefix(count);
        }
        return true;
    }

    std::optional<std::string> read() const {
        std::string text;
        std::array<char, 16384> block;
        // Zero means the end of the file and ends the loop. An error is -1, which enters the body
        // and is sorted out there.
        while (const ssize_t count = ::read(descriptor_, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) text.append(block.data(), count);
        }
        return text;
    }

private:
    int descriptor_;
};

constexpr std::string_view temporary_suffix = ".tmp";
// Holds the saves that are made together until all of them are in place.
constexpr std::string_view together_file = "saves_together.json";

// Appends to the last part and keeps its extension: "a.json" becomes "a.json.tmp" in the same
// folder, so a rename between the two stays within one file system.
fs::path with_suffix(fs::path path, std::string_view suffix) { return path += suffix; }

// Links are not followed, so a link whose target is gone still counts as there.
bool is_there(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::error_code write_file(const fs::path& path, std::string_view text, Flush flush) {
    const File file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // The error is fetched before the destructor of `file` closes the descriptor, which could
    // change errno.
    return file.is_open() && file.write(text) && (flush == Flush::no || file.flush()) ? std::error_code()
                                                                                      : last_error();
}

// The flush must come before the rename, or a power cut could leave the name on text that never
// reached the disk. After a failure the temporary file is deleted, and the old file has not been
// touched.
std::error_code replace_file(const fs::path& path, std::string_view text, Flush flush) {
    const fs::path temporary = with_suffix(path, temporary_suffix);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!error) error = write_file(temporary, text, flush);
    if (!error) fs::rename(temporary, path, error);
    if (error) ::unlink(temporary.c_str());
    return error;
}

std::error_code append_to_file(const fs::path& path, std::string_view text, std::size_t size_limit) {
    std::error_code error;
    // A missing file also gives an error here; creating its folders then clears it. With a limit
    // of 100 and 90 bytes in the file, 10 more still fit, while 11 more first move the file to
    // ".old", over any earlier one.
    const auto size = fs::file_size(path, error);
    if (error) {
        fs::create_directories(path.parent_path(), error);
    } else if (size + text.size() > size_limit) {
        fs::rename(path, with_suffix(path, ".old"), error);
    }
    if (error) return error;
    const File file(path, O_WRONLY | O_CREAT | O_APPEND);
    return file.is_open() && file.write(text) ? std::error_code() : last_error();
}

}  // namespace

bool replace_whole_file(const fs::path& path, std::string_view text) { return !replace_file(path, text, Flush::yes); }

std::optional<std::string> read_whole_file(const fs::path& path) {
    std::error_code ignored;
    // Refuses folders and also pipes, on which opening could wait forever.
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    const File file(path, O_RDONLY);
    return file.is_open() ? file.read() : std::nullopt;
}

// A folder that cannot be written to is said once, and then no write is tried.
Storage::Storage(fs::path folder, Log& log) : folder_(std::move(folder)), log_(log) {
    // AT_EACCESS asks for the effective user, whose rights also decide when files are opened. The
    // return skips the clean-up below, which deletes and writes.
    if (::faccessat(AT_FDCWD, folder_.c_str(), W_OK, AT_EACCESS) != 0 && forbids_writing(errno)) {
        read_only_ = true;
        log_.warning(fmt::format("{} cannot be written to: playing without saving", folder_.string()));
        return;
    }
    finish_interrupted_saves();
}

// The temporary files go first, since a save cannot replace one that is not a plain file.
void Storage::finish_interrupted_saves() {
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::recursive_directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        // Paths are only collected here and deleted after the walk, as deleting under a running
        // directory iterator may confuse it.
        if (entry->path().extension() == temporary_suffix) stale.push_back(entry->path());
    }
    for (const fs::path& path : stale) fs::remove_all(path, error);

    const std::optional<std::string> text = read(together_file);
    if (!text) return;
    const SaveValue saves = SaveValue::from_json(*text).value_or(SaveValue());
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [name, save] : saves.map()) texts[name] = save.text();
    // The group is completed whole or not at all: one entry that is no text sets the entire joint
    // file aside. Broken JSON became a value that is no map and ends there too.
    if (saves.is_map() && std::ranges::all_of(saves.map(), [](const auto& save) { return save.second.is_text(); })) {
        complete(texts);
    } else {
        keep_aside(together_file);
    }
}

// A count rather than a flag, so that these can be nested; only the end of the outermost one
// saves.
Storage::Together::Together(Storage& storage) : storage_(storage) { ++storage_.together_; }

Storage::Together::~Together() {
    // The count must drop before save_held runs, or its call to write would put the text back into
    // held_.
    if (--storage_.together_ == 0) storage_.save_held();
}

void Storage::save_held() {
    auto held = std::exchange(held_, {});
    if (read_only_) return;
    // Files that already hold their text drop out. If two of three are unchanged, the one left
    // goes through write, since a single rename needs no joint file.
    std::erase_if(held, [&](const auto& save) { return read_whole_file(folder_ / save.first) == save.second; });
    if (held.size() <= 1) {
        for (const auto& [name, text] : held) write(name, text);
        return;
    }
    SaveValue::Map saves;
    for (const auto& [name, text] : held) saves[name] = text;
    // Once this succeeds the group is settled, as a later start can finish it. If it fails, none
    // of the files has been changed.
    if (const std::error_code error = replace_file(folder_ / together_file, SaveValue(saves).to_json(), Flush::yes)) {
        for (const auto& save : held) warn("cannot save", save.first, error);
        return;
    }
    complete(held);
}

void Storage::complete(const std::map<std::string, std::string, std::less<>>& saves) {
    for (const auto& [name, text] : saves) {
        // Names are checked again, because at the start they come out of a file.
        const auto path = path_of(name);
        if (!path || never_overwrite_.contains(name)) continue;
        if (const std::error_code error = replace_file(*path, text, Flush::yes)) warn("cannot save", name, error);
    }
    // Even after a failure, as a later save must not be undone by these at the next start.
    remove(together_file);
}

std::optional<fs::path> Storage::path_of(std::string_view name) const {
    const fs::path relative(name);
    // An absolute name would replace folder_ when joined to it, and a zero character would cut the
    // path short in system calls. "a/../b" is refused even though it would end up inside.
    const bool stays_inside = !name.empty() && relative.is_relative() && name.find('\0') == std::string_view::npos &&
                              std::ranges::none_of(relative, [](auto& part) { return part == ".." || part == "."; });
    if (stays_inside) return folder_ / relative;
    log_.warning(fmt::format("\"{}\" is not a name inside the data folder", name));
    return std::nullopt;
}

bool Storage::exists(std::string_view name) const {
    const auto path = path_of(name);
    return path && (held_.contains(name) || is_there(*path));
}

std::optional<std::string> Storage::read(std::string_view name) {
    const auto path = path_of(name);
    if (!path) return std::nullopt;
    // A held text is newer than the file, so it goes first.
    if (const auto held = held_.find(name); held != held_.end()) return held->second;
    auto text = read_whole_file(*path);
    // Moving the file away now keeps a later write from replacing what could not be read.
    if (!text && is_there(*path)) keep_aside(name);
    return text;
}

bool Storage::write(std::string_view name, std::string_view text, Flush flush) {
    const auto path = path_of(name);
    if (!path || read_only_ || never_overwrite_.contains(name)) return false;
    // True here means accepted, not on disk: a later failure shows only in the log. `flush` is
    // dropped, as a group is flushed unless its file already matches.
    if (together_ > 0) {
        held_.insert_or_assign(std::string(name), std::string(text));
        return true;
    }
    if (read_whole_file(*path) == text) return true;
    const std::error_code error = replace_file(*path, text, flush);
    if (error) warn("cannot save", name, error);
    return !error;
}

void Storage::append_line(std::string_view name, std::string_view line, std::size_t size_limit) {
    const auto path = path_of(name);
    if (!path || read_only_) return;
    const std::error_code error = append_to_file(*path, std::string(line) + '\n', size_limit);
    // Only once: the warning may itself be appended to this file.
    if (error && failed_logs_.emplace(name).second) warn("cannot write", name, error);
}

void Storage::remove(std::string_view name) {
    if (read_only_) return;
    std::error_code error;
    if (const auto path = path_of(name)) fs::remove_all(*path, error);
    if (error) warn("cannot remove", name, error);
}

void Storage::keep_aside(std::string_view name, std::string_view kept) {
    const auto path = path_of(name);
    if (!path || read_only_ || never_overwrite_.contains(name)) return;
    fs::path aside;
    // Takes the first free number: with 1 and 2 present, the file becomes ".unreadable-3", and
    // earlier ones are kept.
    for (int number = 1; aside.empty() || is_there(aside); ++number) {
        aside = with_suffix(*path, fmt::format(".unreadable-{}", number));
    }
    std::error_code error;
    fs::rename(*path, aside, error);
    if (error) {
        never_overwrite_.emplace(name);
        warn("cannot read or move aside, and so will not save,", name, error);
    } else {
        const std::string where = aside.filename().string();
        log_.warning(kept.empty()
                         ? fmt::format("{} cannot be read; it is kept as {}", name, where)
                         : fmt::format("{} is damaged; it is kept as {}, and {} were read", name, where, kept));
    }
}

void Storage::warn(std::string_view what, std::string_view name, std::error_code error) const {
    log_.warning(fmt::format("{} {}: {}", what, (folder_ / name).string(), error.message()));
}

}  // namespace tt

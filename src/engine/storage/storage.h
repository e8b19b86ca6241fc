#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tt {

class Log;

// The whole of a regular file anywhere on the machine; nothing if it is missing or cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

// Whether a save waits for the disk, which only a file that a power cut may cost can do without.
enum class Flush { no, yes };

// Replaces a file anywhere on the machine in one step, as a save does: the old text stays if this fails.
bool replace_whole_file(const std::filesystem::path& path, std::string_view text);

// The user's data folder. Files have relative names such as "promo/icons/0.png"; a name that would leave the folder
// is refused. Nothing here throws: a failure is logged as a warning and leaves the old file whole. Game thread only.
class Storage {
public:
    // Finishes what a crash interrupted: saves made together are completed, and stale temporary files removed. A
    // folder that cannot be written to is read as it is, and nothing is written to it.
    Storage(std::filesystem::path folder, Log& log);

    // While one lives, saves are held back; then they are made together, so that after a crash the next start finds
    // all of them or none. Reading sees them at once.
    class Together {
    public:
        explicit Together(Storage& storage);
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
        ~Together();

    private:
        Storage& storage_;
    };

    const std::filesystem::path& folder() const { return folder_; }
    Log& log() const { return log_; }

    std::optional<std::filesystem::path> path_of(std::string_view name) const;
    bool exists(std::string_view name) const;

    // Nothing if the file is missing. One that is there but cannot be read is kept aside first.
    std::optional<std::string> read(std::string_view name);
    // Replaces the file in one step, so that a crash leaves the old text or the new. Costs no flush if they are equal.
    bool write(std::string_view name, std::string_view text, Flush flush = Flush::yes);
    // For logs: not flushed. At `size_limit` bytes the file becomes "<name>.old" and a new one begins.
    void append_line(std::string_view name, std::string_view line, std::size_t size_limit);
    // Removes a file, or a folder with all that it holds.
    void remove(std::string_view name);
    // Renames a damaged file to "<name>.unreadable-<n>". If even that fails, the file is never written to in this run.
    // `kept` says what was saved from it, for a file that could be read in part.
    void keep_aside(std::string_view name, std::string_view kept = "");

private:
    void finish_interrupted_saves();
    void save_held();
    void complete(const std::map<std::string, std::string, std::less<>>& saves);
    void warn(std::string_view what, std::string_view name, std::error_code error) const;

    std::filesystem::path folder_;
    Log& log_;
    std::set<std::string, std::less<>> never_overwrite_;
    std::set<std::string, std::less<>> failed_logs_;
    bool read_only_ = false;
    int together_ = 0;
    std::map<std::string, std::string, std::less<>> held_;
};

}  // namespace tt

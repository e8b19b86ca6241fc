/*
 * Caches parsed skeletons by file name, within a limit counted in bytes of their files. An entry
 * serves only while the file's time and size match those noted before it was read. A counter that
 * rises with each use orders the entries, and the one used longest ago goes first. Reading ahead
 * fills the same cache from several threads, but only the calling thread touches the cache itself.
 */
#include "engine/graphics/skeleton_shelf.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace tt {
namespace {

constexpr std::size_t most_threads_ahead = 3;  // beside the calling one, which reads too

}  // namespace

std::optional<SkeletonShelf::Stamp> SkeletonShelf::stamp_of(const std::filesystem::path& file) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error) return {};
    return Stamp{written, bytes};
}

bool SkeletonShelf::keeps(const std::string& file, const Stamp& stamp) const {
    const auto found = kept_.find(file);
    return found != kept_.end() && found->second.written == stamp.written && found->second.bytes == stamp.bytes;
}

// The stamp is taken before the file is read. Should the file change in between, the entry carries
// the old stamp and the next call reads it again.
LoadedSkeleton SkeletonShelf::load(const std::filesystem::path& file) {
    const auto stamp = stamp_of(file);
    if (!stamp) return load_skeleton(file);  // which says what is wrong

    ++loads_;
    if (keeps(file.string(), *stamp)) {
        Kept& kept = kept_.at(file.string());
        kept.used = loads_;
        return {kept.data};
    }
    LoadedSkeleton loaded = load_skeleton(file);
    keep(file.string(), *stamp, loaded);
    return loaded;
}

// The old entry goes first, so that its bytes are not counted twice and a stale one does not
// outlive a failed read.
void SkeletonShelf::keep(const std::string& file, const Stamp& stamp, const LoadedSkeleton& loaded) {
    if (const auto found = kept_.find(file); found != kept_.end()) {
        bytes_ -= found->second.bytes;
        kept_.erase(found);
    }
    if (!loaded.data || stamp.bytes > most_bytes_) return;
    kept_[file] = {loaded.data, stamp.written, stamp.bytes, loads_};
    bytes_ += stamp.bytes;
    make_room();
}

void SkeletonShelf::read_ahead(std::span<const std::filesystem::path> files) {
    struct Job {
        std::string file;
        Stamp stamp;
        LoadedSkeleton loaded;
    };
    std::vector<Job> jobs;
    // Counts files already kept as well, since they need their room too. With a limit of 100,
    // files of 60, 50 and 30 bytes give 60 and 30; the 50 is passed over.
    std::uintmax_t bytes = 0;
    for (const std::filesystem::path& file : files) {
        const auto stamp = stamp_of(file);
        const bool is_new = std::ranges::none_of(jobs, [&](const Job& job) { return job.file == file.string(); });
        if (!stamp || !is_new || bytes + stamp->bytes > most_bytes_) continue;
        bytes += stamp->bytes;
        if (keeps(file.string(), *stamp)) {
            kept_.at(file.string()).used = ++loads_;  // so that those read now do not push it out
        } else {
            jobs.push_back({file.string(), *stamp, {}});
        }
    }
    if (jobs.size() < 2) return;  // then reading it now gains nothing

    // The largest first, so that no thread is left with a long one at the end.
    std::ranges::sort(jobs, std::ranges::greater{}, [](const Job& job) { return job.stamp.bytes; });
    // Each thread claims the next index and writes only to that job, and the list does not change
    // size meanwhile, so the jobs need no lock. Several calls of load_skeleton run at once.
    std::atomic<std::size_t> next = 0;
    const auto read = [&] {
        for (std::size_t at = next++; at < jobs.size(); at = next++) jobs[at].loaded = load_skeleton(jobs[at].file);
    };
    {
        // Leaving this block joins the helpers, so all results are complete before the loop below
        // reads them.
        std::vector<std::jthread> helpers;
        try {
            // One job is left for the calling thread: two jobs start one helper, five start three.
            for (std::size_t helper = 0; helper < std::min(jobs.size() - 1, most_threads_ahead); ++helper) {
                helpers.emplace_back(read);
            }
        } catch (const std::system_error&) {  // then this thread reads what is left
        }
        read();
    }
    for (const Job& job : jobs) {
        ++loads_;
        if (job.loaded.data) keep(job.file, job.stamp, job.loaded);
    }
}

// Ends before it reaches the entry just added, which has the highest count and fits the limit by
// itself. Dropping an entry gives up only the shelf's share; a skeleton still held elsewhere lives
// on.
void SkeletonShelf::make_room() {
    while (bytes_ > most_bytes_) {
        const auto oldest = std::ranges::min_element(kept_, {}, [](const auto& entry) { return entry.second.used; });
        bytes_ -= oldest->second.bytes;
        kept_.erase(oldest);
    }
}

}  // namespace tt

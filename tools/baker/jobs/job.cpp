/*
 * Holds what planning a bake needs: fingerprints, file access, the list of jobs and the threads.
 * Sources are planned in parallel, and the jobs they add and the faults they throw are collected
 * under one mutex. The threads are joined before the parallel call returns, so both lists can then
 * be read without the lock.
 */
#include "baker/jobs/job.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace tt::bake {

Fingerprint::Fingerprint(std::string_view kind, int version) { add(kind).add(std::to_string(version)); }

// Hashes the digest so far followed by the new bytes. The order of calls therefore counts, and
// adding "ab" then "c" differs from adding "a" then "bc".
Fingerprint& Fingerprint::add(std::string_view bytes) {
    GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA1);
    for (const std::string_view part : {std::string_view(digest_), bytes})
        g_checksum_update(sum, reinterpret_cast<const guchar*>(part.data()), static_cast<gssize>(part.size()));
    // The string belongs to the checksum, so it is copied before the checksum is freed.
    digest_ = g_checksum_get_string(sum);
    g_checksum_free(sum);
    return *this;
}

fs::path Workshop::output(const fs::path& asset) const {
    const fs::path file = folder / asset;
    fs::create_directories(file.parent_path());
    return file;
}

std::vector<fs::path> Plan::files(const fs::path& folder, std::string_view extension) const {
    std::vector<fs::path> found;
    // A folder that does not exist simply has no files.
    if (!fs::is_directory(content_ / folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(content_ / folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            found.push_back(entry.path());
    }
    // Sorted because the directory walk has no set order.
    std::ranges::sort(found);
    return found;
}

void Plan::for_each(const std::vector<fs::path>& sources, const std::function<void(const fs::path&)>& plan_source) {
    in_parallel(sources.size(), [&](std::size_t index) {
        // Caught inside the work, because an exception that leaves a thread would end the whole
        // program.
        try {
            plan_source(sources[index]);
        } catch (const std::exception& fault) {
            const std::lock_guard lock(mutex_);
            faults_.push_back(describe(fault, sources[index]));
        }
    });
}

void Plan::add(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

std::string read_file(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Fault("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void write_file(const fs::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out a full disk as a fault; an error on closing in the destructor would
    // go unnoticed.
    if (!(stream << bytes << std::flush)) throw Fault("cannot write " + file.string());
}

std::string describe(const std::exception& fault, const fs::path& source) {
    const std::string what = fault.what();
    const auto* ours = dynamic_cast<const Fault*>(&fault);
    if (!ours || !ours->located) return source.string() + ": " + what;
    // For the source a.svg, an unlocated "bad colour" becomes "a.svg: bad colour" above. A located
    // "a.svg:3: bad colour" stays as it is, and "b.svg:3: bad colour" gets " (for a.svg)" added.
    return what.starts_with(source.string()) ? what : what + " (for " + source.string() + ")";
}

void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // The number of cores may be reported as 0, hence at least 1; a count of 0 starts no threads.
    // The workers are declared after `next`, so they are joined before it is destroyed.
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each index goes to exactly one worker, and a quick worker takes more of them. With a
            // count of 3, a worker that draws 3 or more stops.
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace tt::bake

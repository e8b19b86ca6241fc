#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/packs/pack_archive.h"

namespace tt {

// Where "manifest.json" and the archives "<code>.zip" are.
struct PackSource {
    std::filesystem::path shipped;  // the folder that came with the game
    std::string url;                // used instead when set
    std::chrono::milliseconds patience = std::chrono::seconds(20);
};

// Fetches one pack and unpacks it into `staging`, on a thread of its own, if it holds exactly the files of `files`.
// Destroying the job stops it and removes that folder, so its owner renames the folder to keep it.
class PackJob {
public:
    struct Progress {
        std::size_t total = 0;
        std::size_t fetched = 0;
        bool finished = false;
        std::string failure;  // empty on success
    };

    PackJob(PackSource source, std::string code, PackFiles files, std::filesystem::path staging);
    ~PackJob();

    const std::string& code() const { return code_; }
    const std::filesystem::path& staging() const { return staging_; }

    Progress progress() const;
    Progress wait_until_finished() const;

private:
    void run(const std::stop_token& stop);
    void fetch_and_unpack(const std::stop_token& stop);
    std::string fetch(const std::string& file, std::size_t max_size, const std::stop_token& stop);
    void report(std::size_t Progress::*field, std::size_t value);

    const PackSource source_;
    const std::string code_;
    const PackFiles files_;
    const std::filesystem::path staging_;
    mutable std::mutex mutex_;
    mutable std::condition_variable finished_;
    Progress progress_;
    std::jthread worker_;  // last, as it uses all of the above
};

}  // namespace tt

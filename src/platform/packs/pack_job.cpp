/*
 * Carries out one install on a worker thread that starts with the object: manifest, archive, then
 * unpacking. The worker and the owner share progress_ under mutex_, while the other data the
 * worker reads is const. Exceptions end as text in progress_.failure, and `finished` is set last,
 * on success and failure alike.
 */
#include "platform/packs/pack_job.h"

#include "engine/storage/storage.h"
#include "platform/http.h"

namespace tt {
namespace {

constexpr std::size_t largest_manifest = 1 << 20;

}  // namespace

PackJob::PackJob(PackSource source, std::string code, PackFiles files, std::filesystem::path staging)
    : source_(std::move(source)),
      code_(std::move(code)),
      files_(std::move(files)),
      staging_(std::move(staging)),
      worker_([this](const std::stop_token& stop) { run(stop); }) {}

PackJob::~PackJob() {
    worker_.request_stop();
    // Joined here and not left to the member's own destructor, which would run only after the
    // folder is removed, while the worker could still be writing to it. The stop request reaches
    // downloads but not unpack(), so this may wait for an unpacking to end.
    worker_.join();
    std::error_code ignored;
    std::filesystem::remove_all(staging_, ignored);
}

PackJob::Progress PackJob::progress() const {
    const std::scoped_lock lock(mutex_);
    return progress_;
}

PackJob::Progress PackJob::wait_until_finished() const {
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so a job that has already finished returns at once.
    finished_.wait(lock, [this] { return progress_.finished; });
    return progress_;
}

void PackJob::run(const std::stop_token& stop) {
    std::string failure;
    try {
        fetch_and_unpack(stop);
    } catch (const std::exception& error) {
        // An exception that left the thread's function would end the program.
        failure = error.what();
    }
    // One lock covers both fields, so a reader that sees `finished` also sees the right failure
    // text.
    const std::scoped_lock lock(mutex_);
    progress_.finished = true;
    progress_.failure = std::move(failure);
    finished_.notify_all();
}

void PackJob::fetch_and_unpack(const std::stop_token& stop) {
    const auto description = describe_pack(fetch("manifest.json", largest_manifest, stop), code_);
    if (!description) throw std::runtime_error("the manifest is damaged or lacks this language");
    // A downloaded manifest has counted its own bytes into `fetched`. They are cleared before the
    // total is set, or a reader could see them measured against the archive's size.
    report(&Progress::fetched, 0);
    report(&Progress::total, description->size);

    // The size the manifest promises is also the limit of the download.
    const std::string archive = fetch(code_ + ".zip", description->size, stop);
    std::filesystem::remove_all(staging_);  // of a run that was killed
    unpack(archive, *description, files_, staging_);
}

std::string PackJob::fetch(const std::string& file, std::size_t max_size, const std::stop_token& stop) {
    if (source_.url.empty()) {
        std::optional<std::string> bytes = read_whole_file(source_.shipped / file);
        if (!bytes) throw std::runtime_error("cannot read " + file);
        return std::move(*bytes);
    }
    return http_get({.url = source_.url + (source_.url.ends_with('/') ? "" : "/") + file,
                     .max_size = max_size,
                     .patience = source_.patience,
                     .stop = stop,
                     .on_progress = [this](std::size_t received) { report(&Progress::fetched, received); }});
}

void PackJob::report(std::size_t Progress::*field, std::size_t value) {
    const std::scoped_lock lock(mutex_);
    progress_.*field = value;
}

}  // namespace tt

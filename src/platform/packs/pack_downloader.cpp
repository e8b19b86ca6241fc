/*
 * Installs language packs in two stages. A PackJob fetches and unpacks on its own thread into a
 * ".partial" folder; once advance_frame sees that job finished, the calling thread stamps the
 * folder and renames it into place. job_ holds a value only while an install runs, and the public
 * calls start, poll or drop it. The stamp ties a pack to the shipped manifest and to the total
 * size of its files, and has_pack accepts a folder only while both still match.
 */
#include "platform/packs/pack_downloader.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/storage/storage.h"
#include "platform/messages.h"
#include "platform/packs/pack_archive.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using Result = PackAnswer::Result;
using Status = PackMessage::Status;

constexpr std::string_view stamp_file = "pack.stamp";

// += appends to the path's text without a separator, so "a/xx" becomes its sibling "a/xx.partial";
// /= would put the new folder inside the pack. As siblings, the folders can change places by a
// plain rename.
fs::path staging_of(fs::path folder) { return folder += ".partial"; }
fs::path retired_of(fs::path folder) { return folder += ".old"; }

// Adds up the regular files at every depth. The stamp is left out because it records this very
// sum, and its own bytes would make the sum differ once it is written. A folder that is missing
// gives 0.
std::uintmax_t size_of_voices(const fs::path& folder) {
    std::uintmax_t size = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && entry->path().filename() != stamp_file) size += entry->file_size(error);
    }
    return size;
}

}  // namespace

// The manifest is read through source_, which is declared first and so already set; the parameter
// has been moved from by then. A manifest that cannot be read becomes an empty text, and the error
// shows only when a pack is asked for.
PackDownloader::PackDownloader(PackSource source, Storage& storage, MessageQueue& messages)
    : source_(std::move(source)),
      storage_(storage),
      messages_(messages),
      shipped_manifest_(read_whole_file(source_.shipped / "manifest.json").value_or("")) {}

std::string PackDownloader::configuration_id() const { return std::to_string(checksum(shipped_manifest_)); }

// Parsing with exceptions off turns bad or absent text into a discarded value, for which
// contains() is false. A file that exists but holds no text id is set aside; a missing one just
// gives "".
std::string PackDownloader::scanned_configuration_id() const {
    const std::optional<std::string> text = storage_.read(packs_local_config);
    const auto config = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (config.contains("id") && config["id"].is_string()) return config["id"].get<std::string>();
    if (text) storage_.keep_aside(packs_local_config);
    return "";
}

// Clears away what a killed install left. An outdated pack stays until the new one takes its place.
void PackDownloader::scan() {
    // Comes first, as a running job writes into one of the folders removed below. Dropping the job
    // waits for its thread to end.
    cancel_download();
    for (const std::string_view code : pack_codes) {
        std::error_code ignored;
        fs::remove_all(staging_of(folder_of(code)), ignored);
        fs::remove_all(retired_of(folder_of(code)), ignored);
    }
    storage_.write(packs_local_config, nlohmann::json{{"id", configuration_id()}}.dump());
}

bool PackDownloader::has_pack(std::string_view code) const {
    if (!is_pack_code(code)) return false;
    const std::optional<std::string> stamp = read_whole_file(folder_of(code) / stamp_file);
    // With a manifest checksum of 123 and 4000 bytes of files the stamp is "123 4000". If one file
    // loses a byte, the right side becomes "123 3999" and the pack counts as absent.
    return stamp && *stamp == stamp_for(code, folder_of(code));
}

PackAnswer PackDownloader::start_download(std::string_view code) {
    if (!is_pack_code(code)) return {Result::not_found};
    // A running install is dropped even when the pack asked for turns out to be ready, so at most
    // one job exists.
    cancel_download();
    if (has_pack(code)) return {Result::ready};

    // A download is checked against what came with the game, never against its server's word alone.
    const auto& [description, files] = shipped(code);
    // The file list is needed in both cases. The shipped description matters only without a web
    // address, since the job reads the server's own description otherwise.
    if (!files || (source_.url.empty() && !description)) {
        storage_.log().warning((source_.shipped / "manifest.json").string() + " is damaged or lacks " +
                               std::string(code));
        return {Result::not_found};
    }
    PackAnswer answer{Result::start};
    if (source_.url.empty()) answer.size = paced_size_ = description->size;
    // The job gets its own copies of the source and the file list, so its thread does not touch
    // this object's cached manifest.
    job_.emplace(source_, std::string(code), *files, staging_of(folder_of(code)));
    job_frames_ = 0;
    return answer;
}

void PackDownloader::cancel_download() {
    if (!job_) return;
    // Blocks until the worker has stopped, and removes the partial folder. The message is posted
    // only if there was a job, so calling this with nothing running is silent.
    job_.reset();
    messages_.post(PackMessage{Status::cancel});
}

void PackDownloader::advance_frame() {
    if (!job_) return;
    const PackJob::Progress progress = source_.url.empty() ? paced_progress() : job_->progress();
    if (progress.finished) {
        // The total stays 0 until the job has read the manifest, so no progress is posted before
        // there is something to measure against.
        finish(progress.failure);
    } else if (progress.total > 0) {
        messages_.post(PackMessage{Status::download, progress.total, progress.fetched});
    }
}

const ListedPack& PackDownloader::shipped(std::string_view code) const {
    // Static because a reference to it is returned. The other references point into
    // shipped_packs_, which is filled once and then left alone.
    static const ListedPack unlisted;
    if (!shipped_packs_) shipped_packs_ = read_manifest(shipped_manifest_);
    const auto found = shipped_packs_->find(code);
    return found == shipped_packs_->end() ? unlisted : found->second;
}

fs::path PackDownloader::folder_of(std::string_view code) const { return storage_.folder() / packs_folder / code; }

// Changes when the game comes with new voices, and when a file is lost or cut short.
std::string PackDownloader::stamp_for(std::string_view code, const fs::path& folder) const {
    // Without a shipped description the checksum part is 0, both when stamping and when checking,
    // so a downloaded pack still matches its own stamp.
    const PackDescription description = shipped(code).description.value_or(PackDescription{});
    return std::to_string(description.crc32) + " " + std::to_string(size_of_voices(folder));
}

// Shows progress by frames, not by the worker's real state. For 1900 bytes, frame 1 reports 1900 *
// 1 / 19 = 100 and frame 19 reports all 1900; frame 20 waits for the worker, however long it still
// needs.
PackJob::Progress PackDownloader::paced_progress() {
    if (++job_frames_ >= shipped_install_frames) return job_->wait_until_finished();
    return {.total = paced_size_, .fetched = paced_size_ * job_frames_ / (shipped_install_frames - 1)};
}

// Ends the job either way. The reset must come after put_in_place and the warning, which both read
// from job_. After a success the staging folder has been renamed, so the job's destructor finds
// nothing to remove; after a failure it clears the leftovers.
void PackDownloader::finish(std::string failure) {
    try {
        if (failure.empty()) put_in_place();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) storage_.log().warning("language pack " + job_->code() + ".zip: " + failure);
    job_.reset();
    messages_.post(PackMessage{failure.empty() ? Status::complete : Status::error});
}

void PackDownloader::put_in_place() const {
    std::ofstream stamp(job_->staging() / stamp_file);
    // Flushed so that a full disk shows in the check below. The stamp is written before the
    // renames, so a pack never stands in its place without one.
    stamp << stamp_for(job_->code(), job_->staging()) << std::flush;
    if (!stamp) throw std::runtime_error("cannot write its stamp");

    const fs::path folder = folder_of(job_->code());
    const fs::path retired = retired_of(folder);
    // A folder cannot be renamed onto one that has files in it, so the retired name must be free
    // first, and then the pack's own name.
    fs::remove_all(retired);
    if (fs::exists(folder)) fs::rename(folder, retired);
    fs::rename(job_->staging(), folder);
    std::error_code ignored;
    // The new pack is already in place, so a failure here does not matter; scan() removes what
    // remains.
    fs::remove_all(retired, ignored);
}

}  // namespace tt

/*
 * Builds one zip for each language after the first, reads it back to record its size and checksum,
 * and hashes the loose files that went into it, all for one manifest. Equal input has to give
 * equal bytes, so dates and file modes are fixed rather than taken from the disk.
 */
#include "baker/sound/pack.h"

#include <zip.h>
#include <zlib.h>

#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <ranges>

#include "baker/jobs/job.h"
#include "baker/sound/voice_script.h"
#include "engine/base/digest.h"

namespace tt::bake {
namespace {

// Zip keeps local time, so the same moment would differ between machines.
std::time_t fixed_date() {
    // Noon on 1 January 2000, local time; years count from 1900.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

void write_zip(const fs::path& folder, const std::vector<std::string>& files, const fs::path& target) {
    // On an exception zip_discard drops the archive unwritten.
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(target.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    if (!zip) throw Fault("cannot write " + target.string());
    for (const std::string& file : files) {
        zip_source_t* source = zip_source_file(zip.get(), (folder / file).c_str(), 0, 0);
        const zip_int64_t entry = source ? zip_file_add(zip.get(), file.c_str(), source, 0) : -1;
        if (entry < 0) {
            // The archive owns a source only once it has been added, so after a failure it is
            // still ours to free.
            zip_source_free(source);
            throw Fault(file + ": " + zip_strerror(zip.get()));
        }
        // The high 16 bits hold the Unix mode, here a regular file with 0644.
        constexpr zip_uint32_t plain_file = 0100644U << 16;
        zip_set_file_compression(zip.get(), entry, ZIP_CM_STORE, 0);  // Ogg does not shrink
        zip_file_set_mtime(zip.get(), entry, fixed_date(), 0);
        zip_file_set_external_attributes(zip.get(), entry, 0, ZIP_OPSYS_UNIX, plain_file);
    }
    // The archive is written only here, so trouble with reading a file can first show up at this
    // point.
    if (zip_close(zip.get()) != 0) throw Fault(target.string() + ": " + zip_strerror(zip.get()));
    static_cast<void>(zip.release());  // closing has freed it
}

}  // namespace

void write_packs(const fs::path& voices, const std::vector<std::string>& files, const fs::path& packs) {
    nlohmann::json manifest;
    for (const std::string_view language : voice_languages | std::views::drop(1)) {
        const std::string code(language);
        write_zip(voices / code, files, packs / (code + ".zip"));
        const std::string archive = read_file(packs / (code + ".zip"));
        std::uintmax_t unpacked_size = 0;
        // An object from the start, so that a list without files gives an empty object and not
        // null.
        nlohmann::json contents = nlohmann::json::object();
        for (const std::string& file : files) {
            const std::string voice = read_file(voices / code / file);
            unpacked_size += voice.size();
            contents[file] = sha256(voice);
        }
        manifest["packs"][code] = {
            {"size", archive.size()},
            {"unpacked_size", unpacked_size},
            {"crc32", crc32_z(0, reinterpret_cast<const Bytef*>(archive.data()), archive.size())},
            {"files", contents}};
    }
    write_file(packs / "manifest.json", manifest.dump(2) + '\n');
}

}  // namespace tt::bake

/*
 * Reads the manifest of language packs and unpacks a downloaded archive against it. The manifest
 * yields a description, with sizes and checksum, and a list of files with their digests. Unpacking
 * checks the archive as a whole before opening it, then each entry before writing it, and at last
 * compares the folder on disk with the list. A malformed manifest gives empty results, while a bad
 * archive throws.
 */
#include "platform/packs/pack_archive.h"

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/digest.h"
#include "engine/storage/storage.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Empty files cost a manifest nothing, but the disk something.
constexpr zip_int64_t most_entries = 10'000;

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

Zip open_zip(std::string_view bytes) {
    // The bytes are not copied, so they must outlive the returned archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Zip zip(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    // An opened archive owns its source; after a failed opening it is still ours to free.
    if (!zip) zip_source_free(source);
    require(zip != nullptr, "not a zip archive");
    return zip;
}

bool stays_inside(const std::string& name) {
    const fs::path path(name);
    // Compares whole steps of the path: "a/../b" is refused, "a..b" is allowed. Backslashes and
    // colons are refused because some systems read them as separators or drives.
    return !name.empty() && name.find_first_of("\\:") == name.npos && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

bool is_file_or_folder(zip_t* zip, zip_uint64_t entry) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, entry, 0, &system, &attributes) != 0) return false;
    // The upper 16 bits hold the Unix mode. A kind of 0 means that the archive recorded none,
    // which is accepted; a symbolic link is not, as later entries could be written through it.
    const auto kind = (attributes >> 16) & S_IFMT;
    return kind == 0 || kind == S_IFREG || kind == S_IFDIR;
}

// The sizes that an archive states may lie, so the bytes are counted as they come out.
std::size_t extract(zip_t* zip, zip_uint64_t entry, const fs::path& target, std::size_t allowance) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(zip, entry, 0), zip_fclose);
    require(source != nullptr, "a damaged entry");
    fs::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary);

    std::array<char, 16384> buffer;
    std::size_t written = 0;
    // A count of 0 is the end of the entry. An error is negative, which enters the loop and is
    // refused before it can be added.
    while (const zip_int64_t count = zip_fread(source.get(), buffer.data(), buffer.size())) {
        require(count > 0, "a damaged entry");
        written += count;
        // Checked before the write, so that no more than the allowance reaches the disk.
        require(written <= allowance, "more data than the manifest says");
        file.write(buffer.data(), count);
    }
    // Closing flushes what is still buffered, so a full disk shows up in the check that follows.
    file.close();
    require(file.good(), "cannot write " + target.string());
    return written;
}

// Each file is read back from the disk, so that what is checked is what stays.
void compare_with_list(const fs::path& folder, const PackFiles& files) {
    // Whatever the folder held before is checked as well, so a leftover file that is not listed
    // fails the pack.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) continue;
        // Forward slashes on every system, to match the names in the manifest.
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        const auto file = files.find(name);
        require(file != files.end(), "a file that the pack should not have: " + name);
        require(sha256(read_whole_file(entry.path()).value_or("")) == file->second, "a file that differs: " + name);
    }
    // The loop above finds extra and altered files; this one finds those that are missing.
    for (const auto& [name, digest] : files) require(fs::is_regular_file(folder / name), "it lacks " + name);
}

}  // namespace

std::uint32_t checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

namespace {

std::optional<PackDescription> description_of(const nlohmann::json& pack) {
    try {
        for (const char* key : {"size", "crc32", "unpacked_size"}) {
            // Refuses negative numbers, fractions and texts. A missing key throws instead and ends
            // in the same empty result.
            if (!pack.at(key).is_number_unsigned()) return std::nullopt;
        }
        const PackDescription description{pack.at("size"), pack.at("crc32"), pack.at("unpacked_size")};
        if (description.size <= largest_pack && description.unpacked_size <= largest_pack) return description;
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

std::optional<PackFiles> files_of(const nlohmann::json& pack) {
    try {
        PackFiles files;
        // One digest that is not a text throws, which drops the whole list instead of leaving a
        // gap in it.
        for (const auto& [name, digest] : pack.at("files").items()) files.emplace(name, digest.get<std::string>());
        if (!files.empty()) return files;
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

ListedPack listed(const ListedPacks& packs, std::string_view code) {
    const auto found = packs.find(code);
    // An unlisted code looks the same as a pack whose entry is malformed: both parts are empty.
    return found == packs.end() ? ListedPack{} : found->second;
}

}  // namespace

ListedPacks read_manifest(std::string_view manifest) {
    // With exceptions off, broken JSON gives a discarded value, which is no object and so fails
    // the next check.
    const auto all = nlohmann::json::parse(manifest, nullptr, false);
    if (!all.is_object() || !all.contains("packs") || !all["packs"].is_object()) return {};
    ListedPacks packs;
    // Each pack is read separately, so a malformed one does not spoil the others.
    for (const auto& [code, pack] : all["packs"].items()) packs[code] = {description_of(pack), files_of(pack)};
    return packs;
}

std::optional<PackDescription> describe_pack(std::string_view manifest, std::string_view code) {
    return listed(read_manifest(manifest), code).description;
}

std::optional<PackFiles> list_pack_files(std::string_view manifest, std::string_view code) {
    return listed(read_manifest(manifest), code).files;
}

void unpack(std::string_view archive, const PackDescription& description, const PackFiles& files,
            const fs::path& folder) {
    // Files reach the folder before the last checks, so after an exception it may hold part of a
    // pack. The contents count as verified only once this returns.
    require(archive.size() == description.size, "the archive's size is wrong");
    require(checksum(archive) == description.crc32, "the archive's checksum is wrong");
    const Zip zip = open_zip(archive);
    const zip_int64_t entries = zip_get_num_entries(zip.get(), 0);
    require(entries <= most_entries, "too many files");

    fs::create_directories(folder);
    std::size_t allowance = description.unpacked_size;
    for (zip_int64_t entry = 0; entry < entries; ++entry) {
        const char* stated_name = zip_get_name(zip.get(), entry, 0);
        const std::string name = stated_name ? stated_name : "";
        require(stays_inside(name), "a path that leaves the pack: " + name);
        require(is_file_or_folder(zip.get(), entry), "a link or a device: " + name);
        // The allowance is what the remaining entries may still write. With 1000 bytes stated,
        // files of 600 and 400 take it to 400 and then 0. It cannot wrap below zero, because
        // `extract` throws first. Folder entries are skipped, since `extract` creates the folders
        // that files need.
        if (!name.ends_with('/')) allowance -= extract(zip.get(), entry, folder / name, allowance);
    }
    require(allowance == 0, "less data than the manifest says");
    compare_with_list(folder, files);
}

}  // namespace tt

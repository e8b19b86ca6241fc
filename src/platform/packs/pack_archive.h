#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

// What a manifest promises of one language's archive.
struct PackDescription {
    std::size_t size = 0;
    std::uint32_t crc32 = 0;
    std::size_t unpacked_size = 0;
};

// The true list of a pack's files, which the game ships: each name with the SHA-256 of its bytes.
using PackFiles = std::map<std::string, std::string, std::less<>>;

// No manifest is believed that promises more than this, packed or unpacked.
constexpr std::size_t largest_pack = std::size_t{128} << 20;

std::uint32_t checksum(std::string_view bytes);

// What a manifest says of one pack. Either half is missing where that part of the manifest is damaged.
struct ListedPack {
    std::optional<PackDescription> description;
    std::optional<PackFiles> files;
};
using ListedPacks = std::map<std::string, ListedPack, std::less<>>;

// Every pack in the manifest, in one reading: the shipped one is large. Empty when it is damaged.
ListedPacks read_manifest(std::string_view manifest);

// Nothing when the manifest is damaged or lacks the code.
std::optional<PackDescription> describe_pack(std::string_view manifest, std::string_view code);
std::optional<PackFiles> list_pack_files(std::string_view manifest, std::string_view code);

// Checks the archive against its description, unpacks it, and checks what came out against the true list. Throws
// std::runtime_error, leaving the caller to remove the folder, for a mismatch, a path that leaves the folder, a link,
// a file that differs from the list, is missing or is not on it, or a full disk.
void unpack(std::string_view archive, const PackDescription& description, const PackFiles& files,
            const std::filesystem::path& folder);

}  // namespace tt

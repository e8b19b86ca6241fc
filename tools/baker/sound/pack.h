#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tt::bake {

// Zips the named files of `voices`/<code>/ into `packs`/<code>.zip for every language but English, and lists the
// archives in `packs`/manifest.json with the SHA-256 of every file, which the game ships and checks a download against.
// The same files always give the same bytes.
void write_packs(const std::filesystem::path& voices, const std::vector<std::string>& files,
                 const std::filesystem::path& packs);

}  // namespace tt::bake

#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/renderer.h"

namespace tt {

struct DecodedPicture {
    std::vector<std::shared_ptr<Texture>> frames;  // none when the file is damaged
    bool shrunk = false;
};

// The pixels go from the file to the textures a few rows at a time, and are never whole in memory.
// Frames big enough for it to matter are shrunk by `scale`.
DecodedPicture decode_picture(Renderer& renderer, const std::filesystem::path& file, int frames, double scale);

// Returns whether every pixel is opaque.
bool premultiply(std::span<std::uint8_t> pixels);

}  // namespace tt

#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/graphics/renderer.h"

namespace tt {

// The size at which a frame of `stored` pixels is kept: one big enough for it to matter is shrunk by `scale`.
PixelSize kept_size(PixelSize stored, double scale);

// The pixels go from the file to the textures a few rows at a time, and are never whole in memory.
// Each frame is kept at `kept_size`, premultiplied unless the file is. None when the file is damaged.
std::vector<std::shared_ptr<Texture>> decode_picture(Renderer& renderer, const std::filesystem::path& file, int frames,
                                                     double scale);

}  // namespace tt

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace tt {

class Decoder;
class Decoding;

// What all pictures share.
struct ArtworkServices {
    Log& log;
    Renderer& renderer;
    Decoder* decoder;  // none when nothing is ever seen
};

// The pixels behind a sprite. Each frame is a texture of its own, so that frames never bleed into each other.
class Artwork {
public:
    // If the picture is large, only `scale` of its resolution is kept.
    Artwork(std::shared_ptr<ArtworkServices> services, std::filesystem::path file, const PictureInfo& info,
            double scale, Decode when);
    Artwork(std::shared_ptr<ArtworkServices> services, std::shared_ptr<Texture> texture, const PictureInfo& info);

    const PictureInfo& info() const { return info_; }

    // Waits for the decoding. The frame is rounded down and wraps round. Null when the file is damaged.
    std::shared_ptr<Texture> texture(double frame);
    // For a shrunk picture that turns out to be drawn large: the full one takes its place when it is ready.
    void restore_resolution();

    // `point` is measured from the top left corner.
    bool covers(Vec2 point);

private:
    struct Mask {
        PixelSize size;
        std::vector<bool> covered;
    };

    void upload();
    Mask read_mask() const;
    void report_damage() const;

    std::shared_ptr<ArtworkServices> services_;
    std::filesystem::path file_;
    PictureInfo info_;
    std::shared_ptr<Decoding> decoding_;
    std::vector<std::shared_ptr<Texture>> frames_;
    bool shrunk_ = false;
    std::optional<Mask> mask_;
};

}  // namespace tt

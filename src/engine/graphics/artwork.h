#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/renderer.h"

namespace tt {

class Gallery;

// The pixels behind a sprite. Each frame is a texture of its own, so that frames never bleed into each other.
class Artwork {
public:
    // If the picture is large, only `scale` of its resolution is kept. `stored` is the size of each frame in the file.
    Artwork(std::shared_ptr<Gallery> gallery, std::filesystem::path file, const PictureInfo& info, PixelSize stored,
            double scale);
    Artwork(std::shared_ptr<Gallery> gallery, std::shared_ptr<Texture> texture, const PictureInfo& info);
    Artwork(const Artwork&) = delete;
    ~Artwork();

    const PictureInfo& info() const { return info_; }

    // Decodes the file if need be. The frame is rounded down and wraps round. Null when the file is damaged.
    std::shared_ptr<Texture> texture(double frame);
    // Decodes the file now, so that the frame that first draws it need not. It does not count as drawn.
    void prepare();
    // The size of each frame's texture, known before it is decoded.
    PixelSize frame_pixels() const;
    bool is_full_resolution() const { return frame_pixels() == stored_; }
    // For a shrunk picture that turns out to be drawn large: the full one takes its place.
    void restore_resolution();
    // Frees the pixels until it is next drawn.
    void put_away() { frames_.clear(); }
    double pixel_count() const;

    // `point` is measured from the top left corner.
    bool covers(Vec2 point);

private:
    struct Mask {
        PixelSize size;
        std::vector<bool> covered;
    };

    void decode();
    Mask read_mask() const;
    void report_damage() const;

    std::shared_ptr<Gallery> gallery_;
    std::filesystem::path file_;
    PictureInfo info_;
    PixelSize stored_;
    double scale_ = 1;
    std::vector<std::shared_ptr<Texture>> frames_;
    bool damaged_ = false;
    std::optional<Mask> mask_;
};

}  // namespace tt

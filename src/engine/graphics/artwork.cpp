/*
 * Keeps a sprite's frames as textures that are decoded when first needed and can be put away and
 * decoded again. Before decoding, the gallery is asked to make room for the pixels to come. A file
 * that fails is marked as damaged, reported, and not decoded again. Taps are tested against a mask
 * read from the file by itself, so covers needs no textures and does not depend on the kept
 * resolution.
 */
#include "engine/graphics/artwork.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/decoder.h"
#include "engine/graphics/gallery.h"

namespace tt {

Artwork::Artwork(std::shared_ptr<Gallery> gallery, std::filesystem::path file, const PictureInfo& info,
                 PixelSize stored, double scale)
    : gallery_(std::move(gallery)), file_(std::move(file)), info_(info), stored_(stored), scale_(scale) {}

// Members are set in the order of their declaration, so the size is read before the texture moves
// into frames_. With no file, the mask is solid.
Artwork::Artwork(std::shared_ptr<Gallery> gallery, std::shared_ptr<Texture> texture, const PictureInfo& info)
    : gallery_(std::move(gallery)),
      info_(info),
      stored_(texture ? texture->size : PixelSize{}),
      frames_{std::move(texture)} {}

Artwork::~Artwork() { gallery_->forget(*this); }

std::shared_ptr<Texture> Artwork::texture(double frame) {
    if (frames_.empty() && !damaged_) decode();
    if (!file_.empty()) gallery_->note_drawn(*this);
    if (frames_.empty() || !std::isfinite(frame)) return nullptr;
    const auto count = static_cast<double>(frames_.size());
    // The tolerance lets 2.999995 count as frame 3. With four frames, 5 wraps to 1, and -1 stays
    // -1 in fmod and is raised to 3 below.
    const double index = std::fmod(std::floor(frame + tolerance), count);
    return frames_[static_cast<std::size_t>(index < 0 ? index + count : index)];
}

void Artwork::prepare() {
    if (frames_.empty() && !damaged_ && gallery_->renderer.has_pixels()) decode();
}

PixelSize Artwork::frame_pixels() const { return kept_size(stored_, scale_); }

void Artwork::restore_resolution() {
    if (frame_pixels() == stored_) return;
    scale_ = 1;
    // The shrunk frames must go, since texture decodes only when there are none.
    put_away();
}

double Artwork::pixel_count() const {
    double count = 0;
    for (const auto& frame : frames_) count += 1.0 * frame->size.width * frame->size.height;
    return count;
}

void Artwork::decode() {
    const PixelSize kept = frame_pixels();
    // All frames at the kept size: three of 100 by 50 ask for 15000 pixels. Starting with 1.0
    // keeps the product out of integers, which could overflow.
    gallery_->make_room(1.0 * kept.width * kept.height * info_.frames);
    frames_ = decode_picture(gallery_->renderer, file_, info_.frames, scale_);
    damaged_ = frames_.empty();
    if (damaged_) report_damage();
}

bool Artwork::covers(Vec2 point) {
    if (!info_.stored.contains(point)) return false;
    if (!mask_) mask_ = read_mask();
    const Vec2 share = (point - info_.stored.top_left()) / info_.stored.size();
    // A stored area without width or height divides by zero, and such a share must not be cast to
    // an integer.
    if (!std::isfinite(share.x + share.y)) return false;
    // A share of 0.5 in 8 cells gives cell 4; a share of 1 would give 8, so it is cut to 7.
    const auto cell = [](double along, int cells) { return std::clamp(static_cast<int>(along * cells), 0, cells - 1); };
    const auto [width, height] = mask_->size;
    return mask_->covered[cell(share.y, height) * width + cell(share.x, width)];
}

Artwork::Mask Artwork::read_mask() const {
    const Mask solid{{1, 1}, {true}};
    if (file_.empty()) return solid;
    const std::optional<Image> strip = read_png(file_);
    if (!strip || strip->width < info_.frames) {
        report_damage();
        return solid;  // so that the child can still tap it and go on
    }
    const int width = strip->width / info_.frames;
    Mask mask{{width, strip->height}, std::vector<bool>(static_cast<std::size_t>(width) * strip->height)};
    for (int y = 0; y < strip->height; ++y) {
        const std::uint8_t* row = &strip->pixels[static_cast<std::size_t>(y) * strip->width * 4];
        for (int x = 0; x < strip->width; ++x) {
            // Frames lie side by side and are folded onto one: in a strip of three frames 100
            // wide, column 250 counts for column 50. A cell is covered if it shows in at least one
            // frame.
            if (row[x * 4 + 3] > 0) mask.covered[y * width + x % width] = true;
        }
    }
    return mask;
}

void Artwork::report_damage() const { gallery_->log.fault("damaged picture: " + file_.string()); }

}  // namespace tt

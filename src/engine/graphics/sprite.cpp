/*
 * Gives pictures and skeletons one set of measurements, taken when the sprite is made. Whether
 * there is a skeleton decides which source answers later questions.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/artwork.h"
#include "engine/skeleton/skeleton_data.h"

namespace tt {

// The measurements read the member, as the parameter has been moved from; the member must stay
// declared before them.
Sprite::Sprite(std::shared_ptr<Artwork> artwork)
    : artwork_(std::move(artwork)),
      size_(artwork_->info().size),
      origin_(size_ / 2),
      opaque_(artwork_->info().stored) {}

Sprite::Sprite(std::shared_ptr<const SkeletonData> skeleton, std::shared_ptr<Artwork> atlas)
    : artwork_(std::move(atlas)),
      skeleton_(std::move(skeleton)),
      size_(skeleton_->size),
      origin_(skeleton_->origin),
      opaque_(Rect::at({}, size_)) {}

int Sprite::frames() const {
    if (!skeleton_) return artwork_->info().frames;
    return skeleton_->animations.empty() ? 1 : skeleton_->animations.front().frames;
}

// A skeleton is tested by its rectangle alone.
bool Sprite::covers(Vec2 point) const {
    return skeleton_ ? opaque_bounds().contains(point) : artwork_->covers(point + origin_);
}

void Sprite::prepare() const { artwork_->prepare(); }

}  // namespace tt

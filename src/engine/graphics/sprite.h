#pragma once

#include <memory>
#include <stdexcept>

#include "engine/base/geometry.h"

namespace tt {

class Artwork;
struct SkeletonData;

// Something to draw: a picture of one or more frames, or a skeleton. Measured in room units, whatever its pixels.
// Made by Graphics. A copy is cheap: it shares the pixels and has an origin of its own.
class Sprite {
public:
    explicit Sprite(std::shared_ptr<Artwork> artwork);
    Sprite(std::shared_ptr<const SkeletonData> skeleton, std::shared_ptr<Artwork> atlas);

    Vec2 size() const { return size_; }
    double width() const { return size_.x; }
    double height() const { return size_.y; }
    int frames() const;

    // The point that is drawn at a position, from the top left corner. A picture's starts in its middle.
    Vec2 origin() const { return origin_; }
    void set_origin(Vec2 origin) { origin_ = origin; }

    // These three are measured from the origin.
    Rect area() const { return Rect::at(-origin_, size_); }
    Rect opaque_bounds() const { return opaque_.moved(-origin_); }
    // Whether any frame shows something at the point. The first call reads the file; none needs a GPU.
    bool covers(Vec2 point) const;

    // Decodes the pixels ahead of the first frame that draws them, which then has less to do.
    void prepare() const;

    // Null for a picture.
    const std::shared_ptr<const SkeletonData>& skeleton() const { return skeleton_; }
    // Of a skeleton, its atlas.
    Artwork& artwork() const { return *artwork_; }

private:
    std::shared_ptr<Artwork> artwork_;
    std::shared_ptr<const SkeletonData> skeleton_;
    Vec2 size_;
    Vec2 origin_;
    Rect opaque_;
};

using OwnedSprite = std::shared_ptr<Sprite>;

// How everyone but its owner holds a sprite. Drawing a dead one draws nothing; following it throws.
class SpriteRef {
public:
    SpriteRef() = default;
    SpriteRef(const OwnedSprite& sprite) : owner_(sprite), sprite_(sprite.get()) {}

    Sprite* get() const { return owner_.expired() ? nullptr : sprite_; }
    OwnedSprite lock() const { return owner_.lock(); }
    explicit operator bool() const { return get() != nullptr; }
    Sprite* operator->() const { return &**this; }
    Sprite& operator*() const {
        if (!get()) throw std::logic_error("used a sprite that is missing or was freed");
        return *sprite_;
    }

    friend bool operator==(const SpriteRef& a, const SpriteRef& b) { return a.get() == b.get(); }

private:
    std::weak_ptr<Sprite> owner_;
    Sprite* sprite_ = nullptr;
};

}  // namespace tt

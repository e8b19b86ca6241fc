#pragma once

#include <memory>
#include <utility>

#include "engine/base/geometry.h"

namespace tt {

class Texture;

// A picture to draw into, from Graphics::make_surface. It starts transparent and never loses its contents.
// A default-made one is empty: drawing it, or onto it, does nothing.
class Surface {
public:
    Surface() = default;
    Surface(Surface&&) = default;
    Surface& operator=(Surface&&) = default;

    explicit operator bool() const { return texture_ != nullptr; }
    // The part of the room that it lies over.
    const Rect& area() const { return area_; }
    Vec2 size() const { return area_.size(); }

private:
    friend class Canvas;
    friend class Graphics;

    Surface(std::shared_ptr<Texture> texture, const Rect& area, std::shared_ptr<void> tally)
        : texture_(std::move(texture)), area_(area), tally_(std::move(tally)) {}

    std::shared_ptr<Texture> texture_;
    Rect area_;
    std::shared_ptr<void> tally_;
};

}  // namespace tt

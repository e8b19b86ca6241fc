/*
 * Answers the renderer's questions about sizes and ignores every request to write, clear, draw or
 * present, so its callers can run the same way without pixels.
 */
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/resample.h"

namespace tt {

// For runs with no window: textures have a size and nothing else.
class NullRenderer final : public Renderer {
public:
    bool has_pixels() const override { return false; }

    std::shared_ptr<Texture> make_texture(PixelSize size) override { return std::make_shared<Texture>(size); }

    void write(const std::shared_ptr<Texture>&, int, Image) override {}
    void clear(const std::shared_ptr<Texture>&, Rgba) override {}
    void draw(const DrawState&, const std::shared_ptr<Texture>&, std::span<const Vertex>) override {}
    // The image has no width or height either.
    Image read(const std::shared_ptr<Texture>&) override { return {}; }

    // No window limits the port, so it is only converted to whole pixels.
    PixelSize fit_port(Vec2 port) override { return whole_pixels(port); }
    void present(const std::shared_ptr<Texture>&) override {}
};

}  // namespace tt

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/graphics/effects.h"
#include "engine/graphics/image.h"

// What Graphics and Canvas ask of a back end. Scenes have no use for it. Alpha is premultiplied throughout.
namespace tt {

struct PixelSize {
    int width = 1;
    int height = 1;

    Vec2 as_vector() const { return {static_cast<double>(width), static_cast<double>(height)}; }
    friend bool operator==(PixelSize, PixelSize) = default;
};

class Texture {
public:
    explicit Texture(PixelSize pixels) : size(pixels) {}
    Texture(const Texture&) = delete;
    virtual ~Texture() = default;

    const PixelSize size;
    bool opaque = false;            // so that it can be drawn without blending
    bool unfiltered = false;        // drawn only pixel for pixel, which a software renderer may then simply copy
    std::shared_ptr<Texture> half;  // made when it is first drawn small
    // Kept by RetainedScreen: which texture it is, never to be reused as an address may be, how often its pixels
    // have changed, and the last frame that drew from it on the screen.
    const std::uint64_t id = ++made_;
    std::uint64_t changes = 0;
    std::uint64_t shown_in = 0;

private:
    static inline std::uint64_t made_ = 0;
};

using Rgba = std::array<std::uint8_t, 4>;

struct Vertex {
    float x, y;  // in the target's pixels, from its top left corner
    float u, v;
    Rgba colour;
};

enum class Shader { plain, flat_colour, desaturate, cut_black, soft_clip, sector_clip, mask, blur };

// Places are in the target's pixels.
struct Effect {
    Shader shader = Shader::plain;
    std::array<float, 4> first{};  // the shader's two uniforms
    std::array<float, 4> second{};
    std::shared_ptr<Texture> mask;

    friend bool operator==(const Effect&, const Effect&) = default;
};

struct DrawState {
    std::shared_ptr<Texture> target;
    Blend blend = Blend::normal;
    bool write_alpha = true;
    std::optional<Rect> clip;  // in the target's pixels
    Effect effect;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // False when nothing is ever seen, so that callers can spare themselves the work.
    virtual bool has_pixels() const = 0;
    // How the file name begins of a library whose code runs only while shaders are built; empty if there is none.
    virtual std::string_view shader_compiler() const { return {}; }

    // Its contents are undefined until it is written, cleared or drawn over.
    virtual std::shared_ptr<Texture> make_texture(PixelSize size) = 0;

    // The rows are as wide as the texture. What was drawn with its old pixels stays as it was.
    virtual void write(const std::shared_ptr<Texture>& target, int top, Image rows) = 0;
    virtual void clear(const std::shared_ptr<Texture>& target, Rgba colour) = 0;
    // Three vertices a triangle. With no texture they are filled with their colours.
    virtual void draw(const DrawState& state, const std::shared_ptr<Texture>& texture,
                      std::span<const Vertex> triangles) = 0;
    virtual Image read(const std::shared_ptr<Texture>& source) = 0;
    // Draws what it has gathered, so that what comes next is not drawn together with it.
    virtual void flush() {}
    // The same, and has the drawing done as a change of target would. A software renderer may round a tile's colours
    // differently by what else falls in it before that.
    virtual void finish_pass() {}

    // How many pixels the display has for a port of this shape.
    virtual PixelSize fit_port(Vec2 port) = 0;
    // Before a frame is drawn on `screen`, which then shows it.
    virtual void begin_frame(const std::shared_ptr<Texture>& /*screen*/) {}
    virtual void present(const std::shared_ptr<Texture>& screen) = 0;
};

}  // namespace tt

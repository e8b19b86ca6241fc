#include "engine/graphics/gles/gles_renderer.h"

#include <GLES3/gl3.h>
// It needs the one above.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/graphics/gles/program.h"
#include "engine/graphics/resample.h"
#include "engine/window/window.h"

namespace tt {
namespace {

class GlesTexture final : public Texture {
public:
    GlesTexture(PixelSize pixels, GLenum format) : Texture(pixels) {
        glGenTextures(1, &id_);
        bind(0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, format, size.width, size.height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    }

    ~GlesTexture() override {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &id_);
    }

    void bind(GLenum unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, id_);
        const GLint filter = unfiltered ? GL_NEAREST : GL_LINEAR;
        if (filter == filter_) return;
        filter_ = filter;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }

    void bind_as_target() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
        glViewport(0, 0, size.width, size.height);
    }

    void bind_as_source() { glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer()); }

private:
    GLuint framebuffer() {
        if (framebuffer_ != 0) return framebuffer_;
        // Made on the binding for reading, so that the target being drawn on stays bound.
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
        return framebuffer_;
    }

    GLuint id_ = 0;
    GLuint framebuffer_ = 0;
    GLint filter_ = GL_LINEAR;
};

GlesTexture& gles(const std::shared_ptr<Texture>& texture) { return static_cast<GlesTexture&>(*texture); }

// Windows keep blue first. In that order a software renderer draws almost twice as fast, and presents by copying.
GLenum best_format() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos ? GL_BGRA_EXT : GL_RGBA;
}

void swap_red_and_blue(std::span<std::uint8_t> pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += bytes_per_pixel) {
        std::uint32_t pixel;
        std::memcpy(&pixel, &pixels[at], bytes_per_pixel);
        pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
        std::memcpy(&pixels[at], &pixel, bytes_per_pixel);
    }
}

GLint whole(double pixels) { return static_cast<GLint>(std::lround(pixels)); }

void set_blend(Blend blend) {
    if (blend == Blend::none) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (blend == Blend::normal) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::add) glBlendFunc(GL_ONE, GL_ONE);
    if (blend == Blend::subtract) glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
}

void set_clip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    const GLint left = whole(clip->left);
    const GLint top = whole(clip->top);
    glScissor(left, top, std::max(0, whole(clip->right) - left), std::max(0, whole(clip->bottom) - top));
}

void clear_bound_target(Rgba colour) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(colour[0] / 255.0F, colour[1] / 255.0F, colour[2] / 255.0F, colour[3] / 255.0F);
    glClear(GL_COLOR_BUFFER_BIT);
}

void describe(Program::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

// Gathers triangles for as long as their state and texture stay the same.
class GlesRenderer final : public Renderer {
public:
    explicit GlesRenderer(Window& window) : window_(window) {
        glDisable(GL_DITHER);
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        describe(Program::place, 2, GL_FLOAT, offsetof(Vertex, x));
        describe(Program::texture_place, 2, GL_FLOAT, offsetof(Vertex, u));
        describe(Program::colour, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
        program(Shader::plain, Paint::picture);  // a driver that cannot draw says so at launch
    }

    ~GlesRenderer() override { glDeleteBuffers(1, &buffer_); }

    bool has_pixels() const override { return true; }
    // Mesa's drivers build their shaders with it, the software renderer's in a room's first frames.
    std::string_view shader_compiler() const override { return "libLLVM"; }

    std::shared_ptr<Texture> make_texture(PixelSize size) override {
        return std::make_shared<GlesTexture>(size, format_);
    }

    void write(const std::shared_ptr<Texture>& target, int top, Image rows) override {
        if (target == texture_ || target == state_.target) flush();  // what was drawn with the old pixels goes first
        if (format_ == GL_BGRA_EXT) swap_red_and_blue(rows.pixels);
        gles(target).bind(0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, rows.width, rows.height, format_, GL_UNSIGNED_BYTE,
                        rows.pixels.data());
    }

    void clear(const std::shared_ptr<Texture>& target, Rgba colour) override {
        flush();
        bind_as_target(target);
        clear_bound_target(colour);
    }

    void draw(const DrawState& state, const std::shared_ptr<Texture>& texture,
              std::span<const Vertex> triangles) override {
        if (texture != texture_ || state != state_) {
            flush();
            state_ = state;
            texture_ = texture;
        }
        vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
    }

    Image read(const std::shared_ptr<Texture>& source) override {
        flush();
        const auto [width, height] = source->size;
        Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
        gles(source).bind_as_target();
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        return image;
    }

    PixelSize fit_port(Vec2 port) override {
        window_.set_port(port);
        return whole_pixels(window_.port_area().size());
    }

    void present(const std::shared_ptr<Texture>& screen) override {
        flush();
        hand_on_pass();
        drawn_on_ = 0;
        const Rect area = window_.port_area();
        gles(screen).bind_as_target();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Only bars beside the port need it, and clearing a whole window costs a software renderer.
        const Vec2 window = window_.pixel_size();
        if (whole(area.left) > 0 || whole(area.top) > 0 || whole(area.right) < whole(window.x) ||
            whole(area.bottom) < whole(window.y)) {
            clear_bound_target({0, 0, 0, 255});
        }
        // The window counts its rows from the bottom.
        glBlitFramebuffer(0, 0, screen->size.width, screen->size.height, whole(area.left),
                          whole(window_.pixel_size().y - area.top), whole(area.right),
                          whole(window_.pixel_size().y - area.bottom), GL_COLOR_BUFFER_BIT, GL_NEAREST);
        hand_on_pass();
        window_.swap_buffers();
    }

    void finish_pass() override {
        flush();
        hand_on_pass();
    }

private:
    const Program& program(Shader shader, Paint paint) {
        return programs_.try_emplace({shader, paint}, shader, paint).first->second;
    }

    // How the triangles from `first` on are painted, and where the run painted so ends. A software renderer draws
    // an untinted picture upright on a path of its own, several times quicker, so a batch of a skeleton's pieces
    // with one fading piece among them is not all drawn tinted.
    std::pair<Paint, std::size_t> paint_of_run(std::size_t first) const {
        if (!texture_) return {Paint::tint, vertices_.size()};
        if (state_.effect.shader != Shader::plain) return {Paint::tinted_picture, vertices_.size()};
        const auto is_untinted = [&](std::size_t triangle) {
            return std::all_of(vertices_.begin() + static_cast<std::ptrdiff_t>(triangle),
                               vertices_.begin() + static_cast<std::ptrdiff_t>(triangle + 3),
                               [](const Vertex& vertex) { return vertex.colour == untinted; });
        };
        const bool untinted_run = is_untinted(first);
        std::size_t end = first + 3;
        while (end < vertices_.size() && is_untinted(end) == untinted_run) end += 3;
        return {untinted_run ? Paint::picture : Paint::tinted_picture, end};
    }

    // Blending costs a software renderer dearly.
    bool hides_what_is_behind() const {
        return state_.blend == Blend::normal && state_.effect.shader == Shader::plain &&
               (!texture_ || texture_->opaque) &&
               std::ranges::all_of(vertices_, [](const Vertex& vertex) { return vertex.colour[3] == 255; });
    }

    // A software renderer draws each pass in memory of its own, which holds the pictures that the pass drew from
    // until another pass is drawn in it, and it takes more of that memory whenever all it has is still being drawn.
    // Passes handed on in a burst, as when a kept screen draws a frame, would leave it more for good, and in it the
    // pictures of rooms long gone. So each pass, however it ends, is drawn before the next is gathered: then once the
    // window is shown it holds only the screen and the last picture drawn, and a room's pictures are freed as soon as
    // it lets go.
    static void hand_on_pass() { glFinish(); }

    // Drawing on another target ends the pass.
    void bind_as_target(const std::shared_ptr<Texture>& target) {
        if (target->id != drawn_on_ && drawn_on_ != 0) hand_on_pass();
        drawn_on_ = target->id;
        gles(target).bind_as_target();
    }

    // A picture of the target's size drawn on it pixel for pixel, unfiltered and unblended, is a copy, which a
    // software renderer does row by row, far quicker than it draws.
    std::optional<Rect> copied_area() const {
        const PixelSize size = state_.target->size;
        const bool may_copy = texture_ && texture_->unfiltered && texture_->size == size && vertices_.size() == 6 &&
                              state_.effect.shader == Shader::plain && state_.write_alpha &&
                              (state_.blend == Blend::none || hides_what_is_behind());
        if (!may_copy) return std::nullopt;
        const Rect everywhere = Rect::at({}, size.as_vector());
        const auto whole_picture = triangles(everywhere.corners(), whole_texture.corners(), untinted);
        const bool pixel_for_pixel =
            std::memcmp(whole_picture.data(), vertices_.data(), whole_picture.size() * sizeof(Vertex)) == 0;
        if (!pixel_for_pixel) return std::nullopt;
        return state_.clip.value_or(everywhere);
    }

    // Within the pixels that the clip would keep.
    void copy_pixels(const Rect& area) {
        const PixelSize size = state_.target->size;
        const GLint left = std::max(0, whole(area.left)), top = std::max(0, whole(area.top));
        const GLint right = std::min(size.width, whole(area.right)), bottom = std::min(size.height, whole(area.bottom));
        if (left >= right || top >= bottom) return;
        gles(texture_).bind_as_source();
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(left, top, right, bottom, left, top, right, bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    void flush() override {
        if (vertices_.empty()) return;
        bind_as_target(state_.target);
        if (const std::optional<Rect> area = copied_area()) {
            copy_pixels(*area);
        } else {
            draw_batch();
        }
        vertices_.clear();
        state_ = {};
        texture_ = nullptr;
    }

    void draw_batch() {
        set_blend(hides_what_is_behind() ? Blend::none : state_.blend);
        set_clip(state_.clip);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, state_.write_alpha);
        if (state_.effect.mask) gles(state_.effect.mask).bind(1);
        if (texture_) gles(texture_).bind(0);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        for (std::size_t first = 0; first < vertices_.size();) {
            const auto [paint, end] = paint_of_run(first);
            program(state_.effect.shader, paint).use(state_.effect, state_.target->size);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
            first = end;
        }
    }

    Window& window_;
    const GLenum format_ = best_format();
    GLuint buffer_ = 0;
    std::map<std::pair<Shader, Paint>, Program> programs_;  // compiled when first used
    DrawState state_;
    std::shared_ptr<Texture> texture_;
    std::vector<Vertex> vertices_;
    std::uint64_t drawn_on_ = 0;  // the target of the pass being gathered, if any
};

}  // namespace

std::unique_ptr<Renderer> make_gles_renderer(Window& window) { return std::make_unique<GlesRenderer>(window); }

}  // namespace tt

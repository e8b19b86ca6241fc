#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/graphics/renderer.h"

namespace tt {

// Keeps the last frame on the screen and redraws only where this frame's drawing differs from the last one's, or
// nothing at all. A software renderer spends nearly all of a waiting room's time redrawing what did not move.
//
// The screen's drawing is held back until the frame is presented, and then compared, draw by draw, with the last
// frame's. A pixel that no differing draw reaches has the same draws in the same order as before, so it keeps its
// colour; the rest is drawn again in patches of whole tiles, or whole when that is most of the screen. Whatever must
// see the screen before the frame ends (a read of it, a draw from it, a change to a picture already drawn on it) has
// the frame drawn whole at once instead.
//
// Most frames begin with the same draws, a background and what stays still on it. Once they have been the same for a
// while, what they leave is drawn into a copy of the screen, and each frame copies it in and draws only what follows:
// a copy pixel for pixel is what a software renderer draws quickest.
class RetainedScreen final : public Renderer {
public:
    explicit RetainedScreen(std::unique_ptr<Renderer> renderer);
    ~RetainedScreen() override;

    bool has_pixels() const override { return renderer_->has_pixels(); }
    std::string_view shader_compiler() const override { return renderer_->shader_compiler(); }
    std::shared_ptr<Texture> make_texture(PixelSize size) override { return renderer_->make_texture(size); }
    void write(const std::shared_ptr<Texture>& target, int top, Image rows) override;
    void clear(const std::shared_ptr<Texture>& target, Rgba colour) override;
    void draw(const DrawState& state, const std::shared_ptr<Texture>& texture,
              std::span<const Vertex> triangles) override;
    Image read(const std::shared_ptr<Texture>& source) override;
    PixelSize fit_port(Vec2 port) override { return renderer_->fit_port(port); }
    void begin_frame(const std::shared_ptr<Texture>& screen) override;
    void present(const std::shared_ptr<Texture>& screen) override;

    // Of the screen's pixels, the share that the last frame drew.
    double redrawn_share() const { return redrawn_share_; }
    // How many of the last frame's first draws were copied in from what they left before, and not drawn again.
    std::size_t still_draws() const { return still_draws_; }

    struct Frame;
    struct PixelRect;

private:
    void change(const std::shared_ptr<Texture>& texture);
    void draw_whole_frame_now();
    std::size_t keep_still_start(std::size_t unchanged);
    void forget_still_start();
    void draw_still_start(const std::optional<Rect>& clip);
    void draw_on(const std::shared_ptr<Texture>& target, const Frame& frame, std::size_t at);
    // From the draw `first` on.
    void draw_all(const Frame& frame, std::size_t first);
    void draw_within(const Frame& frame, const std::vector<PixelRect>& patches, std::size_t first_drawn);
    // The draws from `first` up to `end`.
    void draw_batch_within(const Frame& frame, std::size_t first, std::size_t end, const Rect& area);

    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<Texture> screen_;
    std::unique_ptr<Frame> frame_;  // being drawn
    std::unique_ptr<Frame> shown_;  // what the screen holds, if it is known
    bool is_holding_back_ = false;
    bool has_worked_elsewhere_ = false;  // since the screen's last draw
    std::shared_ptr<Texture> still_;     // the screen as the frames' first `still_draws_` draws leave it
    std::size_t still_draws_ = 0;
    std::deque<std::size_t> recent_starts_;  // how many first draws each recent frame had unchanged
    std::uint64_t frames_ = 0;
    double redrawn_share_ = 1;
};

}  // namespace tt

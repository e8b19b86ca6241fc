#pragma once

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
class RetainedScreen final : public Renderer {
public:
    explicit RetainedScreen(std::unique_ptr<Renderer> renderer);
    ~RetainedScreen() override;

    bool has_pixels() const override { return renderer_->has_pixels(); }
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

    struct Frame;
    struct PixelRect;

private:
    void change(const std::shared_ptr<Texture>& texture);
    void draw_whole_frame_now();
    void draw_all(const Frame& frame);
    void draw_within(const Frame& frame, const std::vector<PixelRect>& patches);
    // The draws from `first` up to `end`.
    void draw_batch_within(const Frame& frame, std::size_t first, std::size_t end, const Rect& area);

    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<Texture> screen_;
    std::unique_ptr<Frame> frame_;  // being drawn
    std::unique_ptr<Frame> shown_;  // what the screen holds, if it is known
    bool is_holding_back_ = false;
    bool has_worked_elsewhere_ = false;  // since the screen's last draw
    std::uint64_t frames_ = 0;
    double redrawn_share_ = 1;
};

}  // namespace tt

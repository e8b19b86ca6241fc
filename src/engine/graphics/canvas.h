#pragma once

#include <array>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"
#include "engine/graphics/effects.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"

namespace tt {

struct Affine;
class CoverGrid;
class SkeletonPlayer;
struct SkeletonPart;

// How a sprite is drawn. The frame is rounded down and wraps round.
struct Look {
    double frame = 0;
    Vec2 scale{1, 1};
    double angle = 0;
    Colour colour = white;
    double alpha = 1;
};

// How a shape is drawn.
struct Ink {
    Colour colour = white;
    double alpha = 1;
    double width = 1;  // of lines and outlines
};

// A piece of a ring, or of a disc when `inner_radius` is 0 (shd_pcircle_o).
struct RingSector {
    Vec2 centre;
    double inner_radius = 0;
    double outer_radius = 0;
    double start = 0;  // radians, clockwise from the right
    double share = 1;  // of a full turn, clockwise
};

// A cut across a strip. The picture's top edge runs through the tops, its bottom edge through the bottoms.
struct StripColumn {
    Vec2 top;
    Vec2 bottom;
};

// What draw handlers draw on, in room units. Graphics::canvas() gives it at any other time, for painting surfaces.
//
//     canvas.draw(apple, position, {.scale = uniform(0.5), .alpha = fade});
//     const auto clipped = canvas.with(Clip{window_pane});  // until the end of the block
class Canvas {
    // Where drawing goes, and how room units map to its pixels.
    struct State {
        DrawState draw;
        Rect view;
        Vec2 density{1, 1};
    };

public:
    // Puts the canvas back as it was.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Canvas& canvas) : canvas_(&canvas), saved_(canvas.state_) {}
        Scope(Scope&& other) noexcept
            : canvas_(std::exchange(other.canvas_, nullptr)), saved_(std::move(other.saved_)) {}
        ~Scope() {
            if (canvas_) canvas_->state_ = std::move(saved_);
        }

    private:
        Canvas* canvas_;
        State saved_;
    };

    explicit Canvas(Renderer& renderer);
    Canvas(const Canvas&) = delete;
    ~Canvas();

    // The area that is being drawn to: the room's view, a surface's area, or the port.
    const Rect& view() const { return state_.view; }

    // With its origin at `position`. Of a skeleton, that frame of its first animation.
    void draw(const SpriteRef& sprite, Vec2 position, const Look& look = {});
    // `part` is measured from the picture's top left corner, and its own top left corner goes to `position`.
    void draw_part(const SpriteRef& sprite, const Rect& part, Vec2 position, const Look& look = {});
    // These four take only the frame, colour and alpha from `look`.
    void draw_stretched(const SpriteRef& sprite, const Rect& area, const Look& look = {});
    void draw_quad(const SpriteRef& sprite, const Quad& corners, const Look& look = {});
    void draw_strip(const SpriteRef& sprite, std::span<const StripColumn> columns, const Look& look = {});
    void draw_ring(const SpriteRef& sprite, const RingSector& ring, const Look& look = {});

    // The skeleton `sprite` in the pose that `player` holds; `look.frame` is not used.
    // An Attachment's `picture` is its place in `attachments`.
    void draw(const SpriteRef& sprite, const SkeletonPlayer& player, Vec2 position, const Look& look = {},
              std::span<const SpriteRef> attachments = {});

    // Over its own area, or with its top left corner at `position`.
    void draw(const Surface& surface) { draw(surface, surface.area().top_left()); }
    void draw(const Surface& surface, Vec2 position, const Look& look = {});
    // Onto a surface: what the screen shows so far of the room's `part`, stretched over `area`.
    void draw_screen(const Rect& part, const Rect& area);
    // Blurs what the screen shows so far within `area`. `radius` is about how far a point spreads, in room units.
    void blur(const Rect& area, double radius);

    // The whole target; `clear()` makes it transparent.
    void clear(Colour colour = black, double alpha = 0);
    void fill_rect(const Rect& area, const Ink& ink = {});
    void fill_gradient(const Rect& area, const std::array<Colour, 4>& corners, double alpha = 1);  // as in Quad
    void fill_quad(const Quad& corners, const Ink& ink = {});
    void fill_strip(std::span<const StripColumn> columns, const Ink& ink = {});
    void fill_circle(Vec2 centre, double radius, const Ink& ink = {});
    // Whole out to `solid`, then fading smoothly away until `outer`.
    void fill_soft_circle(Vec2 centre, double solid, double outer, const Ink& ink = {});
    void fill_ring(const RingSector& ring, const Ink& ink = {});
    void line(Vec2 from, Vec2 to, const Ink& ink = {});
    void outline_rect(const Rect& area, const Ink& ink = {});
    void outline_circle(Vec2 centre, double radius, const Ink& ink = {});

    // Each of these two starts afresh: normal blending, no clip, no effect.
    Scope onto(Surface& surface);
    Scope over_screen();  // in the port's pixels, wherever the view is
    // The same in units of which the port is `size` across, so that what is drawn grows with the window.
    Scope over_screen(Vec2 size);

    Scope with(Blend blend);
    Scope with(KeepAlpha);
    Scope with(const Clip& clip);
    // Each of these replaces the one before it.
    Scope with(const FlatColour& effect);
    Scope with(Desaturate);
    Scope with(CutBlack);
    Scope with(const SoftClip& effect);
    Scope with(const SectorClip& effect);
    Scope with(const Blur& effect);
    Scope with(const WherePainted& effect);
    Scope with(const WhereUnpainted& effect);

private:
    friend class Graphics;

    static State state_for(std::shared_ptr<Texture> target, const Rect& view);
    void begin(std::shared_ptr<Texture> screen, const Rect& view, Vec2 port);
    Scope with_effect(Effect effect);
    Scope with_mask(const Surface& mask, bool painted);

    bool is_seen() const { return has_pixels_ && state_.draw.target; }
    Vec2 to_pixels(Vec2 point) const { return (point - state_.view.top_left()) * state_.density; }
    Quad to_pixels(const Quad& quad) const;
    Rect to_pixels(const Rect& area) const;

    std::vector<bool> hidden_parts(const Artwork& artwork, const std::vector<SkeletonPart>& parts,
                                   const Affine& to_room, const Look& look);
    void keep_resolution_for(Artwork& artwork, const Quad& texture, const Quad& corners);
    void draw_patch(Artwork& artwork, const Rect& part, const Quad& corners, const Look& look);
    void draw_artwork(Artwork& artwork, const Quad& texture, const Quad& corners, const Look& look,
                      const std::vector<Vec2>* outline = nullptr);
    void draw_texture(const std::shared_ptr<Texture>& texture, const Rect& part, const Quad& corners, Rgba colour);
    void fill_shaded(std::span<const StripColumn> columns, Rgba top, Rgba bottom);
    std::vector<StripColumn> columns_of(const RingSector& ring, double inner, double outer) const;

    Renderer& renderer_;
    const bool has_pixels_ = renderer_.has_pixels();
    std::unique_ptr<CoverGrid> cover_;
    State state_;
    State screen_;
    Vec2 port_;
};

}  // namespace tt

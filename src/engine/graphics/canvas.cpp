/*
 * Turns pictures, surfaces and shapes given in room units into triangles in the target's pixels,
 * and hands them to the renderer. The current state holds the target, the view, the pixels per
 * unit, and the blend, clip and effect, and the drawing methods read it. Pictures end in
 * draw_artwork, which picks the resolution; surfaces and screen copies end in draw_texture; round
 * shapes are built from bands of columns. Scope methods note the state before they change it, so a
 * change lasts while the caller holds the scope. A frame starts with begin, which sets the screen
 * that later scopes return to.
 */
#include "engine/graphics/canvas.h"

#include <algorithm>

#include "engine/graphics/artwork.h"
#include "engine/graphics/cover_grid.h"
#include "engine/graphics/resample.h"
#include "engine/skeleton/skeleton_player.h"

namespace tt {
namespace {

constexpr int warp_cells = 4;                    // each way, so that a bent quad shows no crease
constexpr double fewest_texels_per_pixel = 0.8;  // below it, a shrunk picture looks soft
constexpr double faintest_blur = 1.2;            // in pixels: what halving the resolution does by itself

Rgba premultiplied(Colour colour, double alpha) {
    const double opacity = alpha > 0 ? std::min(alpha, 1.0) : 0;
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * opacity + 0.5); };
    return {scaled(colour.red), scaled(colour.green), scaled(colour.blue), scaled(255)};
}

Colour multiplied(Colour a, Colour b) {
    // White leaves the other colour as it is, since x * 255 / 255 is x. Other products round down:
    // 128 by 128 gives 64.
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {product(a.red, b.red), product(a.green, b.green), product(a.blue, b.blue)};
}

std::array<float, 4> floats(Vec2 a, Vec2 b = {}) {
    return {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y)};
}

Rect intersection(const Rect& a, const Rect& b) {
    // Areas that do not meet give a negative width or height, so callers ask has_area before they
    // use the result.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool has_area(const Rect& area) { return area.width() > 0 && area.height() > 0; }

// `part` in shares of `whole`.
Rect share_of(const Rect& whole, const Rect& part) {
    // The whole must have an area, or this divides by zero. In a whole from 0 to 100, a part from
    // 25 to 75 starts at 0.25 and is 0.5 wide.
    return Rect::at((part.top_left() - whole.top_left()) / whole.size(), part.size() / whole.size());
}

// Where `share` of the unit square falls in a quad.
Vec2 point_of(const Quad& quad, Vec2 share) {
    // Corners run from the top left by way of the top right and bottom right to the bottom left,
    // so the two inner steps go along the top and the bottom edge, and the outer one goes down
    // between them.
    return lerp(lerp(quad[0], quad[1], share.x), lerp(quad[3], quad[2], share.x), share.y);
}

// The piece of a quad that `share` is of the unit square.
Quad piece_of(const Quad& quad, const Rect& share) {
    Quad piece = share.corners();
    for (Vec2& p : piece) p = point_of(quad, p);
    return piece;
}

// With its sides along the axes, either way round.
bool is_upright(const Quad& quad) {
    // Starting at corner 0 finds quads whose first side is level, starting at corner 1 those on a
    // quarter turn. Three sides are compared; in a parallelogram the fourth follows from them.
    const auto along_axes = [&](int first) {
        return equal(quad[first].y, quad[first + 1].y) && equal(quad[first + 1].x, quad[first + 2].x) &&
               equal(quad[(first + 2) % 4].y, quad[(first + 3) % 4].y);
    };
    return along_axes(0) || along_axes(1);
}

// The triangles of a convex polygon given in shares of the quads, which are the pixels' and the texture's.
std::vector<Vertex> fan_of(const std::vector<Vec2>& polygon, const Quad& pixels, const Quad& texture, Rgba colour) {
    const auto vertex = [&](Vec2 share) {
        const Vec2 at = point_of(pixels, share);
        const Vec2 uv = point_of(texture, share);
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                      static_cast<float>(uv.y), colour};
    };
    std::vector<Vertex> triangles;
    const Vertex first = vertex(polygon[0]);
    Vertex last = vertex(polygon[1]);
    // Every triangle starts at the first point: five points give 0 1 2, 0 2 3 and 0 3 4. Two
    // points are read before the loop, so the polygon must have at least those.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        const Vertex next = vertex(polygon[i]);
        triangles.insert(triangles.end(), {first, last, next});
        last = next;
    }
    return triangles;
}

Quad quad_between(const StripColumn& a, const StripColumn& b) { return {a.top, b.top, b.bottom, a.bottom}; }

Placement placement(Vec2 position, const Look& look) { return {position, look.scale, look.angle}; }

// Compares the two sides that leave corner 0, in texels and in pixels, and returns the smaller
// ratio, which belongs to the direction of greatest enlargement. A side of 100 texels over 200
// pixels and one of 50 over 50 give 0.5. It counts the texels that are kept, so the answer rises
// when the full resolution is restored.
double texels_per_pixel(const Artwork& artwork, const Quad& texture, const Quad& pixels) {
    const auto towards = [&](int corner) {
        const Vec2 texels = (texture[corner] - texture[0]) * artwork.frame_pixels().as_vector();
        return length(texels) / distance(pixels[corner], pixels[0]);
    };
    return std::min(towards(1), towards(3));
}

// Drawn from its full resolution, whose filter reaches no further than its outline and solid middle allow for.
bool is_sharp(const Artwork& artwork, const Quad& texture, const Quad& pixels) {
    return artwork.is_full_resolution() && !is_reduced_for(texels_per_pixel(artwork, texture, pixels));
}

std::vector<Vec2> polygon_in(const Quad& quad, std::span<const Vec2> shares) {
    std::vector<Vec2> polygon;
    polygon.reserve(shares.size());
    for (const Vec2 share : shares) polygon.push_back(point_of(quad, share));
    return polygon;
}

}  // namespace

Canvas::Canvas(Renderer& renderer) : renderer_(renderer), cover_(std::make_unique<CoverGrid>()) {}

Canvas::~Canvas() = default;

// Pictures

void Canvas::draw(const SpriteRef& sprite, Vec2 position, const Look& look) {
    if (!is_seen() || !sprite) return;
    if (sprite->skeleton()) {
        SkeletonPlayer player(sprite->skeleton());
        player.set_frame(look.frame);
        return draw(sprite, player, position, look);
    }
    // The texture holds the trimmed picture, so the whole of it is laid over the opaque bounds and
    // not over the sprite's full size.
    const Quad corners = placement(position, look).to_room(sprite->opaque_bounds().corners());
    draw_artwork(sprite->artwork(), whole_texture.corners(), corners, look);
}

void Canvas::draw(const SpriteRef& sprite, const SkeletonPlayer& player, Vec2 position, const Look& look,
                  std::span<const SpriteRef> attachments) {
    if (!is_seen() || !sprite || look.alpha <= 0) return;
    const Affine to_room = Affine::of(placement(position, look));
    // The pieces are gathered first because hidden_parts goes through them from the top down,
    // while drawing goes from the bottom up.
    std::vector<SkeletonPart> parts;
    player.for_each_part([&](const SkeletonPart& part) { parts.push_back(part); });
    const std::vector<bool> hidden = hidden_parts(sprite->artwork(), parts, to_room, look);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SkeletonPart& part = parts[i];
        // The look's alpha is cut to 1 before the product: an alpha of 2 on a piece of 0.5 must
        // give 0.5, not a solid piece.
        Look part_look{.colour = multiplied(look.colour, part.tint), .alpha = std::min(look.alpha, 1.0) * part.alpha};
        if (hidden[i]) {
            keep_resolution_for(sprite->artwork(), part.uv.corners(), to_room(part.corners));
        } else if (!part.attachment) {
            draw_artwork(sprite->artwork(), part.uv.corners(), to_room(part.corners), part_look, part.outline);
        } else if (const auto index = static_cast<std::size_t>(part.attachment->picture); index < attachments.size()) {
            // Pictures that the caller gave no sprite for are left out: with two attachments,
            // numbers 0 and 1 are drawn and number 2 is not.
            part_look.frame = part.attachment->frame;
            draw_quad(attachments[index], to_room(part.corners), part_look);
        }
    }
}

// An opaque texel blended over anything gives itself, and a transparent one leaves what is there. So a piece that
// lies wholly beneath the solid middles of pieces above it would change no pixel.
std::vector<bool> Canvas::hidden_parts(const Artwork& artwork, const std::vector<SkeletonPart>& parts,
                                       const Affine& to_room, const Look& look) {
    std::vector<bool> hidden(parts.size(), false);
    // Under another blend or shader, or with a look that lets things shine through, a solid texel
    // no longer replaces what is below it, so no piece may be left out. If no piece has a solid
    // middle, the work on the grid is spared as well.
    const bool may_hide = state_.draw.blend == Blend::normal && state_.draw.effect.shader == Shader::plain &&
                          look.alpha >= 1 &&
                          std::ranges::any_of(parts, [](const SkeletonPart& part) { return has_area(part.solid); });
    if (!may_hide) return hidden;
    cover_->reset(state_.draw.target->size);
    // Later pieces are drawn above earlier ones. Going backwards, the grid holds just the middles
    // of pieces above the current one, and a piece is tested before its own middle is added, or it
    // would hide itself.
    for (std::size_t i = parts.size(); i-- > 0;) {
        const SkeletonPart& part = parts[i];
        // Attachments come from other sprites. They are neither hidden nor hide others, so they
        // are drawn even where they cannot be seen.
        if (part.attachment) continue;
        const Quad pixels = to_pixels(to_room(part.corners));
        const bool sharp = is_sharp(artwork, part.uv.corners(), pixels);
        const bool outlined = sharp && part.outline && !part.outline->empty();
        // The outline bounds what a sharp piece paints. From a reduced or shrunk texture the
        // filter spreads further, so then the full quad has to be covered before the piece may be
        // dropped.
        const std::vector<Vec2> reach =
            outlined ? polygon_in(pixels, *part.outline) : std::vector<Vec2>(pixels.begin(), pixels.end());
        if (cover_->hides(reach)) {
            hidden[i] = true;
        } else if (sharp && part.alpha >= 1 && has_area(part.solid)) {
            // A piece that is not sharp adds nothing here, because its filter could mix
            // see-through texels into the solid middle. Nor does one with an alpha below 1.
            cover_->hide_under(piece_of(pixels, part.solid));
        }
    }
    return hidden;
}

// What drawing the piece would do to the picture's resolution, so that the pieces that are drawn look the same.
void Canvas::keep_resolution_for(Artwork& artwork, const Quad& texture, const Quad& corners) {
    // This and the next test mirror those in draw_artwork and have to stay in step with them, or
    // the resolution would depend on which pieces happen to be hidden.
    if (!Rect::enclosing(corners).overlaps(state_.view)) return;
    if (texels_per_pixel(artwork, texture, to_pixels(corners)) < fewest_texels_per_pixel) artwork.restore_resolution();
}

void Canvas::draw_part(const SpriteRef& sprite, const Rect& part, Vec2 position, const Look& look) {
    if (!is_seen() || !sprite || sprite->skeleton()) return;
    // The part's own top left corner is put at the position, and the look scales and turns it
    // about that point; the sprite's origin plays no role.
    draw_patch(sprite->artwork(), part, placement(position, look).to_room(Rect::at({}, part.size()).corners()), look);
}

void Canvas::draw_stretched(const SpriteRef& sprite, const Rect& area, const Look& look) {
    if (!is_seen() || !sprite) return;
    const Vec2 scale = area.size() / sprite->size();
    // Drawing places the origin, so its place in the area is worked out: a sprite 100 wide with
    // its origin at 50, stretched over 200 from a left edge of 10, has a scale of 2 and goes to 10
    // + 50 * 2 = 110.
    draw(sprite, area.top_left() + sprite->origin() * scale, {look.frame, scale, 0, look.colour, look.alpha});
}

void Canvas::draw_quad(const SpriteRef& sprite, const Quad& corners, const Look& look) {
    if (!is_seen() || !sprite || sprite->skeleton()) return;
    // The diagonals of a parallelogram share their middle, so the sums of opposite corners agree,
    // and one patch maps the picture evenly. Other quads are cut into 4 by 4 patches that follow
    // the bend.
    const bool is_parallelogram = corners[0] + corners[2] == corners[1] + corners[3];
    const int cells = is_parallelogram ? 1 : warp_cells;
    for (double row = 0; row < cells; ++row) {
        for (double column = 0; column < cells; ++column) {
            const Rect cell = Rect::at(Vec2{column, row} / cells, uniform(1.0 / cells));
            // The same cell picks the piece of the picture and the piece of the quad. For a sprite
            // of 200 by 100, the second cell of the top row is the part at 50, 0 that measures 50
            // by 25.
            const Rect part = Rect::at(cell.top_left() * sprite->size(), cell.size() * sprite->size());
            draw_patch(sprite->artwork(), part, piece_of(corners, cell), look);
        }
    }
}

void Canvas::draw_strip(const SpriteRef& sprite, std::span<const StripColumn> columns, const Look& look) {
    if (!is_seen() || !sprite || sprite->skeleton()) return;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        // Columns bound the pieces, so five of them cut a picture 200 wide into four parts of 50,
        // however unevenly they stand in the room. A single column draws nothing, and the loop
        // then never divides by zero.
        const double width = sprite->width() / static_cast<double>(columns.size() - 1);
        const Rect part = Rect::at({width * static_cast<double>(i - 1), 0}, {width, sprite->height()});
        draw_patch(sprite->artwork(), part, quad_between(columns[i - 1], columns[i]), look);
    }
}

void Canvas::draw_ring(const SpriteRef& sprite, const RingSector& ring, const Look& look) {
    // Columns have their top on the outer radius, so the picture's upper edge runs along the
    // outside of the ring.
    if (is_seen()) draw_strip(sprite, columns_of(ring, ring.inner_radius, ring.outer_radius), look);
}

// `corners` are those of `part`, of which the picture's trimmed pixels may cover only a piece.
void Canvas::draw_patch(Artwork& artwork, const Rect& part, const Quad& corners, const Look& look) {
    const Rect& stored = artwork.info().stored;
    const Rect shown = intersection(part, stored);
    if (!has_area(shown)) return;
    // Both shares are of the shown piece, but in different wholes. With a part from 0 to 50 and
    // stored pixels from 20 to 100, 20 to 50 is shown: the texture runs from 0 to 0.375, and the
    // corners from 0.4 to 1 of the part's quad.
    draw_artwork(artwork, share_of(stored, shown).corners(), piece_of(corners, share_of(part, shown)), look);
}

void Canvas::draw_artwork(Artwork& artwork, const Quad& texture, const Quad& corners, const Look& look,
                          const std::vector<Vec2>* outline) {
    // Pieces out of view leave before the texture is asked for, so they cause no decoding and do
    // not count as drawn.
    if (look.alpha <= 0 || !Rect::enclosing(corners).overlaps(state_.view)) return;
    const Quad pixels = to_pixels(corners);
    // Before decoding, so that a picture drawn large is decoded once, at its full size.
    if (texels_per_pixel(artwork, texture, pixels) < fewest_texels_per_pixel) artwork.restore_resolution();
    const std::shared_ptr<Texture> full = artwork.texture(look.frame);
    if (!full) return;
    // The ratio is worked out again, as restoring the resolution may have changed it since the
    // test above.
    const std::shared_ptr<Texture> shown = reduced_for(renderer_, full, texels_per_pixel(artwork, texture, pixels));
    const Rgba colour = premultiplied(look.colour, look.alpha);
    // An outline holds for the full resolution, whose filter reaches least far. An upright rectangle is left whole:
    // a software renderer has a way of its own for those.
    if (!outline || outline->empty() || shown != full || !artwork.is_full_resolution() || is_upright(pixels))
        return renderer_.draw(state_.draw, shown, triangles(pixels, texture, colour));
    renderer_.draw(state_.draw, shown, fan_of(*outline, pixels, texture, colour));
}

// Surfaces and the screen

void Canvas::draw(const Surface& surface, Vec2 position, const Look& look) {
    if (!is_seen() || !surface) return;
    const Quad corners = placement(position, look).to_room(Rect::at({}, surface.size()).corners());
    draw_texture(surface.texture_, whole_texture, corners, premultiplied(look.colour, look.alpha));
}

void Canvas::draw_screen(const Rect& part, const Rect& area) {
    if (!is_seen() || !screen_.draw.target) return;
    // The part is in units of the screen's own view, which screen_ keeps while the current state
    // may point at a surface. If the screen is also the target, draw_texture reads from a copy.
    draw_texture(screen_.draw.target, share_of(screen_.view, part), area.corners(), untinted);
}

void Canvas::blur(const Rect& area, double radius) {
    // Nothing outside the view has pixels in the target to blur.
    const Rect shown = intersection(area, state_.view);
    if (!is_seen() || !greater(radius, 0) || !has_area(shown)) return;
    const double pixels = radius * state_.density.x;
    const auto soft = blurred(renderer_, state_.draw.target, share_of(state_.view, shown), pixels);
    // A surface may have see-through pixels, which its blurred copy has to keep; the screen's copy
    // is taken as solid.
    soft->opaque = state_.draw.target == screen_.draw.target;
    // A weak blur is faded in, as halving alone would already be too strong: 0.6 pixels are laid
    // on at half strength, and from 1.2 on the alpha is cut to 1.
    draw_texture(soft, whole_texture, shown.corners(), premultiplied(white, pixels / faintest_blur));
}

void Canvas::draw_texture(const std::shared_ptr<Texture>& texture, const Rect& part, const Quad& corners, Rgba colour) {
    // No GPU reads what it is writing.
    const bool is_target = texture == state_.draw.target;
    const auto source = is_target ? scaled_copy(renderer_, texture, whole_texture, texture->size) : texture;
    renderer_.draw(state_.draw, source, triangles(to_pixels(corners), part.corners(), colour));
}

// Shapes

void Canvas::clear(Colour colour, double alpha) {
    if (is_seen()) renderer_.clear(state_.draw.target, premultiplied(colour, alpha));
}

void Canvas::fill_rect(const Rect& area, const Ink& ink) { fill_quad(area.corners(), ink); }

void Canvas::fill_quad(const Quad& corners, const Ink& ink) {
    // Invisible ink changes nothing when it is blended, but with Blend::none it replaces what is
    // there, and so erases.
    if (!is_seen() || (ink.alpha <= 0 && state_.draw.blend != Blend::none)) return;
    renderer_.draw(state_.draw, nullptr, triangles(to_pixels(corners), {}, premultiplied(ink.colour, ink.alpha)));
}

void Canvas::fill_gradient(const Rect& area, const std::array<Colour, 4>& corners, double alpha) {
    if (!is_seen()) return;
    std::array<Rgba, 4> colours;
    std::ranges::transform(corners, colours.begin(), [&](Colour colour) { return premultiplied(colour, alpha); });
    renderer_.draw(state_.draw, nullptr, triangles(to_pixels(area.corners()), {}, colours));
}

void Canvas::fill_strip(std::span<const StripColumn> columns, const Ink& ink) {
    for (std::size_t i = 1; i < columns.size(); ++i) fill_quad(quad_between(columns[i - 1], columns[i]), ink);
}

void Canvas::fill_circle(Vec2 centre, double radius, const Ink& ink) { fill_ring({centre, 0, radius}, ink); }

void Canvas::fill_soft_circle(Vec2 centre, double solid, double outer, const Ink& ink) {
    if (!is_seen() || !greater(outer, solid)) return;
    constexpr int bands = 4;  // enough that the fade shows no rings
    const RingSector disc{centre, 0, outer};
    // The fade falls smoothly from 1 to 0: at bands 0 to 4 the ink's alpha is multiplied by 1,
    // 0.84, 0.5, 0.16 and 0. Neighbouring bands share the strength at their common edge.
    const auto strength = [&](int band) {
        const double fade = 1 - static_cast<double>(band) / bands;
        return premultiplied(ink.colour, ink.alpha * fade * fade * (3 - 2 * fade));
    };
    // With no solid middle the first band starts at the centre itself.
    if (solid > 0) fill_shaded(columns_of(disc, 0, solid), strength(0), strength(0));
    for (int band = 0; band < bands; ++band) {
        // From a solid radius of 10 to an outer one of 30, the bands reach to 15, 20, 25 and 30.
        const double from = solid + (outer - solid) * band / bands;
        const double to = solid + (outer - solid) * (band + 1) / bands;
        fill_shaded(columns_of(disc, from, to), strength(band + 1), strength(band));
    }
}

void Canvas::outline_circle(Vec2 centre, double radius, const Ink& ink) {
    // A line wider than the circle fills the middle: radius 3 and width 10 give a disc of radius
    // 8, not a negative inner radius.
    fill_ring({centre, std::max(0.0, radius - ink.width / 2), radius + ink.width / 2}, ink);
}

// Round edges fade out over one pixel, or they would show steps.
void Canvas::fill_ring(const RingSector& ring, const Ink& ink) {
    if (!is_seen() || !greater(ring.outer_radius, ring.inner_radius)) return;
    // Half a pixel in room units, and no more than half the ring's breadth, so that the fades of a
    // thin ring do not cross. At 2 pixels per unit it is 0.25: a ring from 10 to 20 is solid from
    // 10.25 to 19.75 and fades out to 9.75 and 20.25.
    const double fringe = std::min(0.5 / state_.density.x, (ring.outer_radius - ring.inner_radius) / 2);
    // An inner radius of 0 means that there is no hole, so the solid part reaches the centre and
    // no inner edge is faded.
    const double inner = ring.inner_radius > 0 ? ring.inner_radius + fringe : 0;
    const double outer = ring.outer_radius - fringe;
    const Rgba colour = premultiplied(ink.colour, ink.alpha);
    // The first colour belongs to the outer side of a band. The inner fade is therefore solid
    // first and empty last, and the outer fade below is the other way round.
    if (inner > 0) fill_shaded(columns_of(ring, std::max(0.0, inner - 2 * fringe), inner), colour, {});
    fill_shaded(columns_of(ring, inner, outer), colour, colour);
    fill_shaded(columns_of(ring, outer, outer + 2 * fringe), {}, colour);
}

void Canvas::fill_shaded(std::span<const StripColumn> columns, Rgba top, Rgba bottom) {
    for (std::size_t i = 1; i < columns.size(); ++i) {
        const Quad pixels = to_pixels(quad_between(columns[i - 1], columns[i]));
        // A quad's first two corners are on the top edge and its last two on the bottom edge,
        // hence the colours in pairs.
        renderer_.draw(state_.draw, nullptr, triangles(pixels, {}, {top, top, bottom, bottom}));
    }
}

// A band along the ring, in enough pieces to look round.
std::vector<StripColumn> Canvas::columns_of(const RingSector& ring, double inner, double outer) const {
    // The count comes from the ring's own radius and not from `outer`, so the bands of one ring
    // are cut at the same angles and meet without gaps. It grows with the root of the radius in
    // pixels: 100 pixels give 60 pieces a turn, and a quarter ring of them 15. Tiny rings still
    // get 8.
    const double pieces_per_turn = 6 * std::sqrt(std::abs(ring.outer_radius * state_.density.x));
    const int pieces = static_cast<int>(std::lround(clamp(pieces_per_turn * std::abs(ring.share), 8, 256)));
    std::vector<StripColumn> columns;
    // One more column than pieces; in a full turn the last falls on the first and closes the ring.
    for (int i = 0; i <= pieces; ++i) {
        const double angle = ring.start + 2 * pi * ring.share * i / pieces;
        const Vec2 outwards{std::cos(angle), std::sin(angle)};
        columns.push_back({ring.centre + outwards * outer, ring.centre + outwards * inner});
    }
    return columns;
}

void Canvas::line(Vec2 from, Vec2 to, const Ink& ink) {
    // Half the width goes to either side of the line, which ends flat at both points.
    const Vec2 side = polar(ink.width / 2, direction_to(from, to) + 90);
    fill_quad({from + side, to + side, to - side, from - side}, ink);
}

void Canvas::outline_rect(const Rect& area, const Ink& ink) {
    const Quad outer = area.inset(uniform(-ink.width / 2)).corners();
    const Quad inner = area.inset(uniform(ink.width / 2)).corners();
    // The four sides meet along slanted corners and do not overlap, so translucent ink is no
    // darker there. The line is centred on the edge: a width of 4 lies 2 outside and 2 inside.
    for (int i = 0; i < 4; ++i) fill_quad({outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]}, ink);
}

// Scopes

Canvas::State Canvas::state_for(std::shared_ptr<Texture> target, const Rect& view) {
    // An empty view would divide by zero below, so it gives a state without a target, just as a
    // null texture does.
    if (!target || !has_area(view)) return {};
    // This has to come before the target is moved into the result. A target 1024 pixels wide over
    // a view of 512 gives 2 pixels per unit.
    const Vec2 density = target->size.as_vector() / view.size();
    return {{.target = std::move(target)}, view, density};
}

void Canvas::begin(std::shared_ptr<Texture> screen, const Rect& view, Vec2 port) {
    state_ = screen_ = state_for(std::move(screen), view);
    port_ = port;
}

Canvas::Scope Canvas::onto(Surface& surface) {
    // The scope is made before the change, here and in the methods below, because it has to note
    // the state as it was. The surface starts with a fresh state, so a blend, clip or effect from
    // outside does not reach into it.
    Scope scope(*this);
    state_ = state_for(surface.texture_, surface.area());
    return scope;
}

Canvas::Scope Canvas::over_screen() { return over_screen(port_); }

Canvas::Scope Canvas::over_screen(Vec2 size) {
    Scope scope(*this);
    // The target stays the screen, but the view now starts at 0, 0, so positions do not move with
    // the room's view.
    state_ = state_for(screen_.draw.target, Rect::at({}, size));
    return scope;
}

Canvas::Scope Canvas::with(Blend blend) {
    Scope scope(*this);
    state_.draw.blend = blend;
    return scope;
}

Canvas::Scope Canvas::with(KeepAlpha) {
    Scope scope(*this);
    state_.draw.write_alpha = false;
    return scope;
}

Canvas::Scope Canvas::with(const Clip& clip) {
    Scope scope(*this);
    // A clip within a clip can only narrow it, and the outermost one is cut to the view. It is
    // kept in pixels.
    state_.draw.clip = intersection(to_pixels(clip.area), state_.draw.clip.value_or(to_pixels(state_.view)));
    return scope;
}

Canvas::Scope Canvas::with(const FlatColour& effect) {
    const auto [red, green, blue] = effect.colour;
    return with_effect({Shader::flat_colour, {red / 255.0F, green / 255.0F, blue / 255.0F, 1}});
}

Canvas::Scope Canvas::with(Desaturate) { return with_effect({Shader::desaturate}); }

Canvas::Scope Canvas::with(CutBlack) { return with_effect({Shader::cut_black}); }

Canvas::Scope Canvas::with(const SoftClip& effect) {
    const Rect area = to_pixels(effect.area);
    // The border counts as at least one pixel, which also keeps a border of 0 from dividing by
    // zero. A border of 4 at 2 pixels per unit gives 1/8.
    const double steepness = 1 / std::max(effect.border * state_.density.x, 1.0);
    return with_effect({Shader::soft_clip, floats(area.centre(), area.size() / 2), floats(uniform(steepness))});
}

Canvas::Scope Canvas::with(const SectorClip& effect) {
    const double turns = (effect.to - effect.from) / (2 * pi);
    // Taking away the whole turns makes a sector that crosses the zero angle come out right: from
    // 270 to 90 degrees is -0.5 turns, and -0.5 + 1 is 0.5. A full turn would become 0 that way,
    // so it is set to 1 first.
    const double share = at_least(turns, 1) ? 1 : turns - std::floor(turns);
    return with_effect({Shader::sector_clip, floats(to_pixels(effect.centre), {effect.from / (2 * pi), share})});
}

Canvas::Scope Canvas::with(const Blur& effect) { return with_effect({Shader::blur, floats(effect.step)}); }

Canvas::Scope Canvas::with(const WherePainted& effect) { return with_mask(effect.mask, true); }

Canvas::Scope Canvas::with(const WhereUnpainted& effect) { return with_mask(effect.mask, false); }

Canvas::Scope Canvas::with_mask(const Surface& mask, bool painted) {
    // Without a mask nothing counts as painted: the one effect then shows nothing, by way of an
    // empty clip, and the other shows everything, with the default effect.
    if (!mask) return painted ? with(Clip{}) : with_effect({});
    const Rect area = to_pixels(mask.area());
    const Vec2 shown_where_bare_and_painted = painted ? Vec2{0, 1} : Vec2{1, 0};
    // The mask's corner and the inverse of its size, in pixels, are what it takes to turn a place
    // on the target into a share of the mask.
    return with_effect({Shader::mask, floats(area.top_left(), uniform(1) / area.size()),
                        floats(shown_where_bare_and_painted), mask.texture_});
}

Canvas::Scope Canvas::with_effect(Effect effect) {
    Scope scope(*this);
    // The new effect takes the place of an outer one and does not add to it, while blend and clip
    // stay in force.
    state_.draw.effect = std::move(effect);
    return scope;
}

Quad Canvas::to_pixels(const Quad& quad) const {
    return {to_pixels(quad[0]), to_pixels(quad[1]), to_pixels(quad[2]), to_pixels(quad[3])};
}

Rect Canvas::to_pixels(const Rect& area) const {
    // The view's offset applies to the corner alone; a size is just scaled.
    return Rect::at(to_pixels(area.top_left()), area.size() * state_.density);
}

}  // namespace tt

/*
 * Turns files, images, surfaces and the screen into sprites, and runs the frame. begin_frame()
 * readies the one screen texture that the canvas draws on, and end_frame() presents it before the
 * gallery tidies up; until the first begin_frame() there is no screen, and snapshots and
 * screenshots come back empty. Artwork made here shares one gallery, which bounds picture memory.
 * Callers' images have straight alpha while textures are premultiplied, so the conversion happens
 * here on the way in and out.
 */
#include "engine/graphics/graphics.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/base/heap.h"
#include "engine/graphics/artwork.h"
#include "engine/graphics/decoder.h"
#include "engine/graphics/gallery.h"
#include "engine/graphics/gles/gles_renderer.h"
#include "engine/graphics/null/null_renderer.h"
#include "engine/graphics/resample.h"
#include "engine/graphics/retained_screen.h"
#include "engine/skeleton/skeleton_data.h"

namespace tt {
namespace {

// Pictures are baked with about this many pixels for each unit that they cover as drawn.
constexpr double baked_pixels_per_unit = 2;
// In units of the view, so the blur looks alike at any resolution: at 2 pixels per unit it is 9
// pixels.
constexpr double snapshot_blur_radius = 4.5;

std::unique_ptr<Renderer> make_renderer(Window* window) {
    if (window) return std::make_unique<RetainedScreen>(make_gles_renderer(*window));
    return std::make_unique<NullRenderer>();
}

}  // namespace

// The canvas and the gallery are both built from `*renderer_`, so the class must declare
// `renderer_` before them; the order of this list does not decide it.
Graphics::Graphics(Log& log, Window* window)
    : renderer_(make_renderer(window)), canvas_(*renderer_), gallery_(std::make_shared<Gallery>(log, *renderer_)) {
    if (window) reuse_freed_memory();
}

Graphics::~Graphics() = default;

// `frames` has no bearing on a skeleton. Null means that the file gave no usable picture or
// skeleton.
OwnedSprite Graphics::load(const std::filesystem::path& file, int frames) {
    if (file.extension() == ".json") return load_skeleton_sprite(file);
    const std::shared_ptr<Artwork> artwork = load_artwork(file, frames);
    return artwork ? std::make_shared<Sprite>(artwork) : nullptr;
}

void Graphics::read_skeletons_ahead(std::span<const std::filesystem::path> files) {
    std::vector<std::filesystem::path> skeletons;
    std::ranges::copy_if(files, std::back_inserter(skeletons),
                         [](const auto& file) { return file.extension() == ".json"; });
    gallery_->skeletons.read_ahead(skeletons);
}

// Each call makes an Artwork of its own, even for a file loaded before. It is handed the file's
// path and measurements, not pixels.
std::shared_ptr<Artwork> Graphics::load_artwork(const std::filesystem::path& file, int frames) {
    const PngReader png(file);
    std::optional<PictureInfo> info = png.picture_info();
    if (!info) return nullptr;
    // `frames` counts only when the file itself tells of one frame that fills its whole size. A
    // strip of 400 x 100 units with `frames` 4 then becomes four frames of 100 x 100, side by
    // side.
    if (frames > 1 && info->frames == 1 && info->stored == Rect::at({}, info->size)) {
        const Vec2 size{info->size.x / frames, info->size.y};
        info = PictureInfo{frames, size, Rect::at({}, size)};
    }
    // Art that is baked more finely than usual is meant to be drawn enlarged.
    const double density = std::min(png.height() / info->stored.height(), baked_pixels_per_unit);
    // Whole-number division: a strip 402 pixels wide with 4 frames has frames of 100, and the 2
    // left over belong to none.
    const PixelSize stored{png.width() / info->frames, png.height()};
    // The last argument is screen pixels per baked pixel. A picture 300 pixels high covering 100
    // units has 3 per unit, counted as 2; on a screen with 1.5 per unit that gives 0.75 rather
    // than 0.5, which keeps the extra detail.
    return std::make_shared<Artwork>(gallery_, file, *info, stored, pixels_per_unit() / density);
}

OwnedSprite Graphics::load_skeleton_sprite(const std::filesystem::path& file) {
    const LoadedSkeleton skeleton = gallery_->skeletons.load(file);
    if (!skeleton.data) {
        gallery_->log.trace(skeleton.error);
        return nullptr;
    }
    const std::shared_ptr<Artwork> atlas = load_artwork(skeleton.data->atlas, 1);
    if (!atlas) gallery_->log.warning("missing or damaged atlas " + skeleton.data->atlas.string());
    return atlas ? std::make_shared<Sprite>(skeleton.data, atlas) : nullptr;
}

// Without `covers` the texture fills the whole size. The texture may be null, which gives a sprite
// that has a size but no pixels.
OwnedSprite Graphics::sprite_of(std::shared_ptr<Texture> texture, Vec2 size, std::optional<Rect> covers) {
    const PictureInfo info{1, size, covers.value_or(Rect::at({}, size))};
    return std::make_shared<Sprite>(std::make_shared<Artwork>(gallery_, std::move(texture), info));
}

OwnedSprite Graphics::make_sprite(const Image& image, double pixels_per_unit) {
    // 200 x 100 pixels at 2 pixels per unit make a sprite of 100 x 50 units.
    const Vec2 size = PixelSize{image.width, image.height}.as_vector() / pixels_per_unit;
    return make_sprite(image, size, Rect::at({}, size));
}

OwnedSprite Graphics::make_sprite(const Image& image, Vec2 size, const Rect& covers) {
    if (image.pixels.empty() || !renderer_->has_pixels()) return sprite_of(nullptr, size, covers);
    Image premultiplied = image;
    const bool opaque = premultiply(premultiplied);
    const std::shared_ptr<Texture> texture = renderer_->make_texture({image.width, image.height});
    renderer_->write(texture, 0, std::move(premultiplied));
    // The renderer skips blending for opaque textures, so a wrong true here would paint over what
    // lies behind see-through pixels.
    texture->opaque = opaque;
    return sprite_of(texture, size, covers);
}

OwnedSprite Graphics::make_sprite(const Surface& surface) {
    if (!surface) return nullptr;
    // Copied at the surface's own resolution, so that drawing on the surface later leaves the
    // sprite as it was.
    return sprite_of(scaled_copy(*renderer_, surface.texture_, whole_texture, surface.texture_->size), surface.size());
}

OwnedSprite Graphics::snapshot() {
    if (!screen_) return nullptr;
    // Has to come before the copy, whose memory would otherwise be added while freed pages are
    // still held.
    make_room_for_screen();
    return sprite_of(opaque_copy(*renderer_, screen_), canvas_.screen_.view.size());
}

OwnedSprite Graphics::blurred_snapshot() {
    if (!screen_) return nullptr;
    make_room_for_screen();
    const auto soft = blurred(*renderer_, screen_, whole_texture, snapshot_blur_radius * pixels_per_unit());
    return sprite_of(opaque_copy(*renderer_, soft), canvas_.screen_.view.size());
}

Surface Graphics::make_surface(const Rect& area, double pixels_per_unit) {
    // Zero or less asks for the screen's own density.
    const double density = pixels_per_unit > 0 ? pixels_per_unit : this->pixels_per_unit();
    const std::shared_ptr<Texture> texture = renderer_->make_texture(whole_pixels(area.size() * density));
    // A new texture's contents are undefined, so it is made transparent before anyone draws on it.
    renderer_->clear(texture, {});
    return {texture, area, surface_tally_};
}

Image Graphics::screenshot() {
    if (!screen_) return {};
    Image image = renderer_->read(screen_);
    // Drawing can leave any alpha on the screen, but a screenshot is a solid picture. Alpha is the
    // fourth byte of each pixel.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

Image Graphics::read(const Surface& surface) {
    if (!surface) return {};
    Image image = renderer_->read(surface.texture_);
    // Premultiplying to 8 bits rounds, so faint pixels that are written and read back may differ a
    // little, and fully transparent ones have lost their colour.
    straighten_alpha(image.pixels);
    return image;
}

// The sizes must match exactly, since the pixels are not scaled. An empty surface is passed over
// before that check.
void Graphics::write(const Surface& surface, Image pixels) {
    if (!surface) return;
    const PixelSize size = surface.texture_->size;
    if (pixels.width != size.width || pixels.height != size.height) {
        throw std::invalid_argument(fmt::format("a picture of {} x {} pixels cannot fill a surface of {} x {}",
                                                pixels.width, pixels.height, size.width, size.height));
    }
    premultiply(pixels);
    renderer_->write(surface.texture_, 0, std::move(pixels));
}

Canvas& Graphics::begin_frame(const Rect& view, Vec2 port, Colour background) {
    const PixelSize size = renderer_->fit_port(port);
    // A change of size starts a new texture, and what was on the old one is not carried over.
    if (!screen_ || screen_->size != size) screen_ = renderer_->make_texture(size);
    renderer_->begin_frame(screen_);
    canvas_.begin(screen_, view, port);
    canvas_.clear(background, 1);
    return canvas_;
}

// A copy of the screen is as large as a big picture, and is made as often.
void Graphics::make_room_for_screen() {
    // The 1.0 makes the product a double, so it cannot overflow an int. Callers check `screen_`
    // first, as it is used here unchecked.
    gallery_->make_room_for_copy(1.0 * screen_->size.width * screen_->size.height);
}

void Graphics::begin_room() { gallery_->begin_room(); }

void Graphics::end_frame() {
    if (!screen_) return;
    // Presenting comes first: the GLES renderer then draws what it has gathered and waits for it,
    // before the gallery puts pictures away and trims the heap.
    renderer_->present(screen_);
    gallery_->end_frame();
}

// Before the first frame the baked density stands in, so art of the usual density loaded by then
// gets a scale of 2 / 2 = 1.
double Graphics::pixels_per_unit() const { return screen_ ? canvas_.screen_.density.x : baked_pixels_per_unit; }

}  // namespace tt

/*
 * Draws SVG markup onto cairo surfaces through librsvg, and measures, crops and converts the
 * result. `render` sizes a raster with `raster_for`, then stretches the wanted area over all of
 * it. `render_cutout` renders twice: coarsely to find where the paint is, then finely over just
 * that part. `painted` answers in pixels and `area_of` turns such a box back into units.
 */
#include "baker/svg/raster.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <span>

#include "baker/jobs/job.h"

namespace tt::bake {
namespace {

constexpr int longest_side = 16384;

// Premultiplied, with alpha in the top byte and blue in the lowest.
std::span<std::uint32_t> pixels_of(const Raster& raster) {
    // Cairo may still hold back drawing, so it must flush before the memory is read or written
    // directly.
    cairo_surface_flush(raster.surface());
    // One span can cover all the rows because at four bytes a pixel cairo pads none of them.
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(raster.surface())),
            static_cast<std::size_t>(raster.width()) * raster.height()};
}

// The message is copied first, because clearing the error frees it.
[[noreturn]] void fail(GError* error) {
    const std::string message = error ? error->message : "no reason given";
    g_clear_error(&error);
    throw Fault("it cannot be drawn: " + message);
}

}  // namespace

Raster::Raster(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // On failure cairo returns a surface in an error state, not null, so only its status tells.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw Fault(fmt::format("{} x {} pixels are too many", width, height));
}

Raster::Raster(const Image& image) : Raster(image.width, image.height) {
    const std::uint8_t* rgba = image.pixels.data();
    for (std::uint32_t& pixel : pixels_of(*this)) {
        const std::uint32_t alpha = rgba[3];
        // This rounds as the game does, so an image premultiplied by either is the same.
        const auto scaled = [&](int channel) {
            // A channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            return image.premultiplied ? std::uint32_t{rgba[channel]} : (rgba[channel] * alpha + 127) / 255;
        };
        pixel = alpha << 24 | scaled(0) << 16 | scaled(1) << 8 | scaled(2);
        rgba += 4;
    }
    // Tells cairo that the pixels changed without its knowledge; otherwise it could go on using
    // what it had cached.
    cairo_surface_mark_dirty(surface());
}

int Raster::width() const { return cairo_image_surface_get_width(surface()); }
int Raster::height() const { return cairo_image_surface_get_height(surface()); }
std::shared_ptr<cairo_t> Raster::pen() const { return {cairo_create(surface()), cairo_destroy}; }

Image Raster::image() const {
    const auto pixels = pixels_of(*this);
    Image image{width(), height(), std::vector<std::uint8_t>(pixels.size() * 4)};
    std::uint8_t* rgba = image.pixels.data();
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Undoes the premultiplying, rounded to nearest: 100 at alpha 128 gives (25500 + 64) /
            // 128 = 199, so a 200 that went in can come back as 199. Alpha 0 must skip the
            // division, and the cap holds back a channel that is larger than its alpha.
            const std::uint32_t scaled = pixel >> shift & 255;
            *rgba++ = alpha == 0 || alpha == 255 ? scaled : std::min(255U, (scaled * 255 + alpha / 2) / alpha);
        }
        *rgba++ = alpha;
    }
    return image;
}

std::optional<PixelBox> Raster::painted() const {
    const auto pixels = pixels_of(*this);
    const int columns = width();
    const int rows = height();
    // The bounds start inside out, so the first painted row sets them all, and `right` stays -1 if
    // there is none.
    int left = columns, top = rows, right = -1, bottom = -1;
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t* row = &pixels[static_cast<std::size_t>(y) * columns];
        int first = 0, last = columns - 1;
        while (first <= last && row[first] == 0) ++first;
        // Past this line the row has a painted pixel, which is what stops the scan from the right.
        if (first > last) continue;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    // Adds the rim. In 100 columns with paint in 10 to 19, `left` becomes 9 and the width min(100,
    // 21) - 9 = 12.
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    return PixelBox{left, top, std::min(columns, right + 2) - left, std::min(rows, bottom + 2) - top};
}

Raster Raster::cropped(const PixelBox& box) const {
    Raster part(box.width, box.height);
    // The negative offset brings the box's corner to 0, 0, and cairo clips what falls outside.
    part.paste(*this, -box.x, -box.y);
    return part;
}

void Raster::paste(const Raster& other, int x, int y) {
    const auto cairo = pen();
    // Cairo's default is to blend over what is there, so transparent pixels of `other` change
    // nothing.
    cairo_set_source_surface(cairo.get(), other.surface(), x, y);
    cairo_paint(cairo.get());
}

Raster raster_for(const Rect& area, double density) {
    const Vec2 size = area.size() * density;
    if (density <= 0 || std::max(size.x, size.y) > longest_side)
        throw Fault(fmt::format("it cannot be {:.0f} x {:.0f} pixels: change its density", size.x, size.y));
    // Rounds up, but forgives a hair of floating-point excess: 64.0005 stays 64 and 64.2 becomes
    // 65. Even an empty area gets one pixel.
    const auto whole = [](double pixels) { return std::max(1, static_cast<int>(std::ceil(pixels - 0.001))); };
    return {whole(size.x), whole(size.y)};
}

Rect area_of(const PixelBox& box, const Raster& raster, const Rect& area) {
    // Measured from the raster's real size, since rounding up to whole pixels can make a pixel
    // slightly smaller than 1 / density, and differently each way.
    const Vec2 pixel{area.width() / raster.width(), area.height() / raster.height()};
    return Rect::at(area.top_left() + Vec2{pixel.x * box.x, pixel.y * box.y},
                    {pixel.x * box.width, pixel.y * box.height});
}

Raster render(const std::string& markup, const Rect& area, double density) {
    const Raster raster = raster_for(area, density);
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
                    R"(stroke-linecap="round" stroke-linejoin="round">{}</svg>)",
                    area.left, area.top, area.width(), area.height(), markup);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(raster.width()), static_cast<double>(raster.height())};
    if (!handle || !rsvg_handle_render_document(handle.get(), raster.pen().get(), &viewport, &error)) fail(error);
    return raster;
}

std::optional<Cutout> render_cutout(const std::string& markup, const Rect& view, double density) {
    // A coarse look finds the paint, which unlike the shapes' geometry takes in blurs and clips.
    constexpr double reach = 1280;
    constexpr double coarse_pixel = 8;
    // A negative inset grows the view, here by 1280 units on each side. A view 100 wide is
    // searched over 2660 units, in 333 coarse pixels.
    const Rect surroundings = view.inset(uniform(-reach));
    const Raster coarse = render(markup, surroundings, 1 / coarse_pixel);
    const std::optional<PixelBox> found = coarse.painted();
    if (!found) return {};

    // On whole pixels, so that neighbouring parts share one grid.
    const Rect near = area_of(*found, coarse, surroundings).inset(uniform(-coarse_pixel));
    // Rounds outwards, so that nothing of `near` is lost: at density 2 a left edge of 3.3 moves to
    // floor(6.6) / 2 = 3.
    const Rect area{std::floor(near.left * density) / density, std::floor(near.top * density) / density,
                    std::ceil(near.right * density) / density, std::ceil(near.bottom * density) / density};
    const Raster fine = render(markup, area, density);
    const std::optional<PixelBox> painted = fine.painted();
    if (!painted) return {};
    return Cutout{fine.cropped(*painted), area_of(*painted, fine, area)};
}

}  // namespace tt::bake

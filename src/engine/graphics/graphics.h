#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/base/log.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"

namespace tt {

class Window;
class Gallery;

// Makes sprites and surfaces, and frames the drawing. It must outlive them, and its window must outlive it.
class Graphics {
public:
    // With no window it takes the same calls and gives the same sizes and masks, but makes no pixels.
    explicit Graphics(Log& log, Window* window = nullptr);
    ~Graphics();

    // A picture (.png) or a skeleton (.json); null when it is missing or damaged, which the caller reports.
    // A picture is decoded when it is drawn. Damage found then is reported as a fault, and nothing shows.
    // `frames` cuts a picture that does not say so itself into that many, side by side.
    OwnedSprite load(const std::filesystem::path& file, int frames = 1);
    // Reads the skeletons among these files at once, so that loading them one by one then finds them read.
    void read_skeletons_ahead(std::span<const std::filesystem::path> files);

    OwnedSprite make_sprite(const Image& image, double pixels_per_unit = 1);
    // The pixels lie over `covers`, which is measured from the top left corner and may reach out of `size`.
    OwnedSprite make_sprite(const Image& image, Vec2 size, const Rect& covers);
    OwnedSprite make_sprite(const Surface& surface);
    // What the screen shows, as an opaque picture of the view's size. Null before the first frame.
    OwnedSprite snapshot();
    OwnedSprite blurred_snapshot();

    // As sharp as the screen, unless `pixels_per_unit` says otherwise.
    Surface make_surface(const Rect& area, double pixels_per_unit = 0);
    Surface make_surface(Vec2 size, double pixels_per_unit = 0) {
        return make_surface(Rect::at({}, size), pixels_per_unit);
    }

    // The last frame; empty with no window.
    Image screenshot();
    // The surface's pixels; empty with no window.
    Image read(const Surface& surface);
    // Replaces the surface's pixels with an image as large in pixels, as often as need be: a video's frames.
    void write(const Surface& surface, Image pixels);

    // `view` is the part of the room to show. `port` is in pixels; it is scaled to fit the window.
    Canvas& begin_frame(const Rect& view, Vec2 port, Colour background = black);
    // A room is being entered.
    void begin_room();
    void end_frame();
    Canvas& canvas() { return canvas_; }

    // How sharp the screen is, for those who make pictures of their own.
    double pixels_per_unit() const;

    int live_pictures() const { return static_cast<int>(gallery_.use_count()) - 1; }
    int live_surfaces() const { return static_cast<int>(surface_tally_.use_count()) - 1; }

private:
    std::shared_ptr<Artwork> load_artwork(const std::filesystem::path& file, int frames);
    OwnedSprite load_skeleton_sprite(const std::filesystem::path& file);
    OwnedSprite sprite_of(std::shared_ptr<Texture> texture, Vec2 size, std::optional<Rect> covers = {});
    void make_room_for_screen();

    std::unique_ptr<Renderer> renderer_;
    Canvas canvas_;
    std::shared_ptr<Texture> screen_;
    // Every picture holds a share of the first, every surface of the second.
    std::shared_ptr<Gallery> gallery_;
    std::shared_ptr<void> surface_tally_ = std::make_shared<char>();
};

}  // namespace tt

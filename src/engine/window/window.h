#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/window/events.h"

namespace tt {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offscreen = false;  // real pixels, but no display is needed
};

// A resizable window with an OpenGL ES 3 context. One at a time.
class Window {
public:
    // Throws std::runtime_error, with one line for the user, when there is no display or no usable OpenGL.
    explicit Window(const WindowOptions& options);
    ~Window();

    // What has happened since the last call.
    std::vector<WindowEvent> poll();

    Vec2 pixel_size() const;
    double dpi() const;
    void set_icon(const Image& icon);
    void resize(int width, int height);

    // The port is shown as large as fits, in the middle, between black bars.
    void set_port(Vec2 size);
    Rect port_area() const;  // in the window's pixels
    void swap_buffers();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tt

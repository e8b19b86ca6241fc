/*
 * Opens a window with an OpenGL ES 3 context through SDL, reports its events and works out where
 * the port lies in it. The SDL resources live in Parts, which builds the video subsystem, then the
 * window, then the context, and tears them down in reverse. poll hands SDL's events to the
 * EventTranslator along with the current sizes and port_area, so that places come out relative to
 * the port last given to set_port.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/window/event_translator.h"

namespace tt {
namespace {

constexpr double usual_dpi = 96;
constexpr int smallest_width = 320;
constexpr int smallest_height = 180;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Reads SDL's latest error, so call it before another SDL call can replace the message.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void choose_driver(bool offscreen) {
    // Clears an override left by an earlier offscreen window. The override priority below also
    // outranks the plain SDL_SetHint for Linux, so offscreen stays chosen there.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#ifdef __LINUX__
    // Unless told otherwise, only drivers that show something: SDL would fall back on playing unseen.
    // Without its folder Wayland prints a complaint of its own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
#endif
}

class Video {
public:
    explicit Video(bool offscreen) {
        choose_driver(offscreen);
        // Only a window that someone can close turns Ctrl-C into a request to quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // The translator handles touches and the mouse itself. If SDL also imitated the mouse for
        // each touch, one fingertip would arrive twice and take two fingers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Makes the back button arrive as a key, which the translator names "escape", instead of
        // leaving the app.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");
        SDL_DisableScreenSaver();  // a child who watches a cartoon touches nothing
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Owned<SDL_Window> open_window(const WindowOptions& options) {
    // SDL picks the pixel format while creating the window, so these attributes must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) fail("no usable OpenGL ES 3");
    // Setting a minimum would enlarge a smaller window, so an offscreen one keeps the size it was
    // asked for.
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, smallest_width, smallest_height);
    return {window, SDL_DestroyWindow};
}

Owned<void> open_context(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) fail("no usable OpenGL ES 3");
    return {context, SDL_GL_DeleteContext};
}

Vec2 measure(void (*size_of)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    size_of(window, &width, &height);
    // At least 1 each way, because the translator and port_area divide by sizes that come from
    // here.
    return {std::max(1.0, 1.0 * width), std::max(1.0, 1.0 * height)};
}

}  // namespace

struct Window::Parts {
    explicit Parts(const WindowOptions& options)
        : video(options.offscreen), window(open_window(options)), context(open_context(window.get())) {}

    // Keep this order: the window needs the video subsystem and the context needs the window. If a
    // later member throws, the earlier ones are still released.
    Video video;
    Owned<SDL_Window> window;
    Owned<void> context;
    EventTranslator translator;
    Vec2 port;
};

Window::Window(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // or a phone shows its keyboard
}

Window::~Window() = default;

std::vector<WindowEvent> Window::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Measured again for each event, since the window's size can change while the queue is
        // being drained.
        parts_->translator.translate(event,
                                     {measure(SDL_GetWindowSize, parts_->window.get()), pixel_size(), port_area()});
    }
    return parts_->translator.take_events();
}

Vec2 Window::pixel_size() const { return measure(SDL_GL_GetDrawableSize, parts_->window.get()); }

double Window::dpi() const {
    float dpi = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(parts_->window.get()), &dpi, nullptr, nullptr) == 0;
    return known && dpi > 0 ? dpi : usual_dpi;
}

void Window::set_icon(const Image& icon) {
    // A copy, because straighten_alpha works in place. The surface only points at these pixels, so
    // they are declared before it and outlive it.
    std::vector<std::uint8_t> pixels = icon.pixels;
    if (icon.premultiplied) straighten_alpha(pixels);
    const Owned<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                                                        icon.width * 4, SDL_PIXELFORMAT_RGBA32),
                                     SDL_FreeSurface};
    if (surface) SDL_SetWindowIcon(parts_->window.get(), surface.get());
}

void Window::resize(int width, int height) { SDL_SetWindowSize(parts_->window.get(), width, height); }

// A size with a side of zero or less makes port_area return the whole window.
void Window::set_port(Vec2 size) { parts_->port = size; }

Rect Window::port_area() const {
    const Vec2 window = pixel_size();
    const Vec2 port = parts_->port.x > 0 && parts_->port.y > 0 ? parts_->port : window;
    // The smaller ratio is the one that fits both ways. A port of 400 by 200 in a window of 1000
    // by 700 has ratios 2.5 and 3.5, so it becomes 1000 by 500, placed at (0, 100).
    const Vec2 fitted = port * std::min(window.x / port.x, window.y / port.y);
    const Vec2 size{std::max(1.0, std::round(fitted.x)), std::max(1.0, std::round(fitted.y))};
    return Rect::at({std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)}, size);
}

void Window::swap_buffers() { SDL_GL_SwapWindow(parts_->window.get()); }

}  // namespace tt

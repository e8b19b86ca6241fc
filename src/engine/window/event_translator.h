#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/window/events.h"

union SDL_Event;

namespace tt {

// Turns SDL's events into ours, and keeps track of which touch is which finger.
class EventTranslator {
public:
    struct Layout {
        Vec2 points;  // the window's size as the mouse measures it
        Vec2 pixels;
        Rect port;  // in pixels
    };

    void translate(const SDL_Event& event, const Layout& layout);
    std::vector<WindowEvent> take_events() { return std::exchange(events_, {}); }

private:
    using TouchId = std::pair<std::int64_t, std::int64_t>;  // the device, and its own number for the touch
    struct Touch {
        TouchId id;
        Vec2 place;
    };

    void mouse_button(const SDL_Event& event, Vec2 place);
    void window_change(const SDL_Event& event, const Layout& layout);
    void touch(FingerEvent::Kind kind, TouchId id, Vec2 place);
    void lift_all_fingers();

    std::array<std::optional<Touch>, finger_count> fingers_;
    std::vector<WindowEvent> events_;
};

}  // namespace tt

/*
 * Turns an SDL event into engine events, which queue up until take_events empties the list.
 * Touches and the left mouse button both go through touch, which gives a press a slot in fingers_
 * and reports that slot's index until the release. Places are first converted to shares of the
 * port, so the Layout passed in must describe the window as it is now. When focus is lost, held
 * fingers are released before the loss is reported.
 */
#include "engine/window/event_translator.h"

#include <SDL_events.h>

#include <algorithm>

#include "engine/base/letters.h"

namespace tt {
namespace {

using Kind = FingerEvent::Kind;

// The mouse poses as a touch under SDL's reserved device number, so that it can share the slots
// with real touches.
constexpr std::pair<std::int64_t, std::int64_t> mouse{SDL_MOUSE_TOUCHID, 0};

std::string key_name(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "escape";
    if (key == SDLK_KP_ENTER) return "return";
    if (key == SDLK_LSHIFT) return "shift";
    if (key == SDLK_LCTRL || key == SDLK_RCTRL) return "ctrl";
    if (key == SDLK_LALT || key == SDLK_RALT) return "alt";
    return lower_case(SDL_GetKeyName(key));
}

Kind touch_kind(Uint32 type) {
    if (type == SDL_FINGERMOTION) return Kind::move;
    return type == SDL_FINGERDOWN ? Kind::down : Kind::up;
}

}  // namespace

void EventTranslator::translate(const SDL_Event& event, const Layout& layout) {
    // In a window of 1000 by 700 pixels with a port of 1000 by 500 at (0, 100), the window's top
    // edge gives y = (0 - 100) / 500 = -0.2, which is on the bar.
    const auto in_port = [&](Vec2 share_of_window) {
        return (share_of_window * layout.pixels - layout.port.top_left()) / layout.port.size();
    };
    const auto mouse_in_port = [&](double x, double y) { return in_port(Vec2{x, y} / layout.points); };

    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            touch(touch_kind(event.type), {event.tfinger.touchId, event.tfinger.fingerId},
                  in_port({event.tfinger.x, event.tfinger.y}));
            break;
        case SDL_MOUSEMOTION: touch(Kind::move, mouse, mouse_in_port(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: mouse_button(event, mouse_in_port(event.button.x, event.button.y)); break;
        case SDL_MOUSEWHEEL:
            // A purely sideways scroll has y 0 and is dropped.
            if (event.wheel.y != 0) events_.emplace_back(WheelEvent{event.wheel.y});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            events_.emplace_back(KeyEvent{key_name(event.key.keysym.sym), event.type == SDL_KEYDOWN});
            break;
        case SDL_TEXTINPUT: events_.emplace_back(TextEvent{event.text.text}); break;
        case SDL_WINDOWEVENT: window_change(event, layout); break;
        case SDL_QUIT: events_.emplace_back(QuitEvent{}); break;
        default: break;
    }
}

void EventTranslator::mouse_button(const SDL_Event& event, Vec2 place) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) touch(down ? Kind::down : Kind::up, mouse, place);
    if (event.button.button == SDL_BUTTON_RIGHT) events_.emplace_back(KeyEvent{"right mouse", down});
    if (event.button.button == SDL_BUTTON_MIDDLE) events_.emplace_back(KeyEvent{"middle mouse", down});
}

void EventTranslator::window_change(const SDL_Event& event, const Layout& layout) {
    // SDL's own event gives the size in points, so the pixels come from the layout.
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) events_.emplace_back(ResizeEvent{layout.pixels});
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events_.emplace_back(FocusEvent{true});
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        lift_all_fingers();  // their releases will go to someone else
        events_.emplace_back(FocusEvent{false});
    }
}

// A down takes the lowest empty slot, and a second down for a held touch is ignored. With every
// slot taken, a new touch gets none, and its release later finds nothing to report.
void EventTranslator::touch(Kind kind, TouchId id, Vec2 place) {
    auto finger = std::ranges::find_if(fingers_, [&](const auto& held) { return held && held->id == id; });
    if (kind == Kind::down) {
        if (finger != fingers_.end()) return;
        finger = std::ranges::find_if(fingers_, [](const auto& held) { return !held; });
    }
    if (finger != fingers_.end()) {
        *finger = kind == Kind::up ? std::nullopt : std::optional(Touch{id, place});
        events_.emplace_back(FingerEvent{kind, static_cast<int>(finger - fingers_.begin()), place});
    } else if (kind == Kind::move && id == mouse && !fingers_[0]) {
        // Hovering reports finger 0 without filling its slot, and only while no press holds it.
        events_.emplace_back(FingerEvent{kind, 0, place});
    }
}

void EventTranslator::lift_all_fingers() {
    for (const std::optional<Touch>& finger : fingers_) {
        // touch empties this very slot, so the id and place have to be passed by value.
        if (finger) touch(Kind::up, finger->id, finger->place);
    }
}

}  // namespace tt

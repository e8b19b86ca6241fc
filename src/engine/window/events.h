#pragma once

#include <string>
#include <variant>

#include "engine/base/geometry.h"

namespace tt {

constexpr int finger_count = 5;

// A touch or the left mouse button takes the lowest free finger. A mouse that only hovers moves finger 0.
struct FingerEvent {
    enum class Kind { down, move, up };

    Kind kind = Kind::move;
    int finger = 0;
    Vec2 place;  // 0 to 1 across the port; beyond that on the bars
};

// Names are lower case: "a", "1", "space", "left", "return", "f1", "shift", "ctrl", "alt". A phone's back key is
// "escape". The right shift key is "right shift", which counts as "shift" too. The other mouse buttons are the keys
// "right mouse" and "middle mouse". A held key does not repeat.
struct KeyEvent {
    std::string name;
    bool down = true;
};

// Letters as the keyboard's layout makes them, for a field that takes text.
struct TextEvent {
    std::string text;  // UTF-8
};

struct WheelEvent {
    int notches = 0;  // up is positive
};

struct FocusEvent {
    bool focused = true;
};

struct ResizeEvent {
    Vec2 pixels;
};

struct QuitEvent {};

using WindowEvent = std::variant<FingerEvent, KeyEvent, TextEvent, WheelEvent, FocusEvent, ResizeEvent, QuitEvent>;

}  // namespace tt

#pragma once

#include <array>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/window/events.h"

namespace tt {

struct Finger {
    Vec2 position;  // in the room, through the view as it is now
    bool down = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
};

// Fingers and keys as one frame sees them. The window or the playtest driver feeds it between frames.
class Input {
public:
    explicit Input(const Rect& view) : view_(view) {}

    // `place` runs from (0, 0) at the view's top left to (1, 1) at its bottom right.
    void finger_down(int finger, Vec2 place);
    void finger_move(int finger, Vec2 place);
    void finger_up(int finger);
    void press_back() { coming_.back = true; }
    // Keys have lower-case names: "a", "space", "left", "shift", "ctrl".
    void key_down(std::string_view key);
    void key_up(std::string_view key);
    void turn_wheel(double notches) { coming_.wheel += notches; }
    void type_text(std::string_view text) { coming_.typed += text; }

    void begin_frame();

    Finger finger(int index) const;
    bool back_pressed() const { return now_.back; }
    const std::vector<std::string>& pressed_keys() const { return now_.keys; }
    // A key that went down and up between two frames is held for one.
    bool key_held(std::string_view key) const;
    double wheel() const { return now_.wheel; }  // notches turned up this frame
    // What was typed since the last frame, as the layout makes it.
    const std::string& typed() const { return now_.typed; }

    // Off in the child's build, which like a phone has no keys but the back key.
    bool has_keyboard = false;
    // While a field takes text (the game sets this from its `text_taker`), the keys that type go to it alone:
    // `field_keys` holds them, and the rest of the game sees them neither pressed nor held.
    bool text_field_open = false;
    const std::vector<std::string>& field_keys() const { return now_.field_keys; }

private:
    struct Touch {
        Vec2 place;
        bool down = false;
    };
    struct Track {
        std::deque<Touch> waiting;
        Touch latest;  // the last one fed
        Touch current;
        bool changed = false;  // `current.down` flipped this frame

        void feed(Touch touch);
        void advance();
    };
    struct Presses {
        bool back = false;
        double wheel = 0;
        std::vector<std::string> keys;
        std::vector<std::string> field_keys;
        std::string typed;
    };

    const Rect& view_;
    std::array<Track, finger_count> tracks_;
    Presses coming_;
    Presses now_;
    std::set<std::string, std::less<>> held_keys_;
};

}  // namespace tt

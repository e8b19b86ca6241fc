/*
 * Queues touches and keys as they come and hands them out one frame at a time. Touches wait in a
 * queue for each finger; the other events gather in one batch that becomes the current one when a
 * frame begins. Held keys are tracked at once, outside the batch.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace tt {

void Input::Track::feed(Touch touch) {
    waiting.push_back(touch);
    latest = touch;
}

// Stops at a press or a release, so that a tap shorter than a frame is still seen as both.
void Input::Track::advance() {
    changed = false;
    // Moves are run through together, but a down and an up that wait together take two frames: the
    // first reports the press, the second the release.
    while (!waiting.empty() && !changed) {
        changed = waiting.front().down != current.down;
        current = waiting.front();
        waiting.pop_front();
    }
}

void Input::finger_down(int finger, Vec2 place) { tracks_.at(finger).feed({place, true}); }

void Input::finger_move(int finger, Vec2 place) {
    Track& track = tracks_.at(finger);
    // Takes the state from the last touch fed, as the current one may lag behind the queue.
    track.feed({place, track.latest.down});
}

void Input::finger_up(int finger) {
    Track& track = tracks_.at(finger);
    track.feed({track.latest.place, false});
}

namespace {

constexpr std::string_view right_shift = "right shift";
constexpr std::string_view shift = "shift";

bool types_text(std::string_view key) {
    return key.size() == 1 || key == "return" || key == "backspace" || key == "space" || key == "delete" ||
           key == "escape";
}

}  // namespace

void Input::key_down(std::string_view key) {
    // A key that repeats while held is already in the set, so it counts as pressed once.
    if (has_keyboard && held_keys_.emplace(key).second) coming_.keys.emplace_back(key);
    if (key == right_shift) key_down(shift);
}

void Input::key_up(std::string_view key) {
    held_keys_.erase(std::string(key));
    if (key == right_shift) key_up(shift);
}

bool Input::key_held(std::string_view key) const {
    if (text_field_open && types_text(key)) return false;
    // The second test finds a key that was released again before the frame began.
    return held_keys_.contains(key) || std::ranges::find(now_.keys, key) != now_.keys.end();
}

void Input::begin_frame() {
    for (Track& track : tracks_) track.advance();
    now_ = std::exchange(coming_, {});
    if (!text_field_open) return;
    for (const std::string& key : now_.keys)
        if (types_text(key)) now_.field_keys.push_back(key);
    // Only after the copy above. Keys such as "left" or "shift" stay, so the game still sees them
    // while a field is open.
    std::erase_if(now_.keys, [](const std::string& key) { return types_text(key); });
}

Finger Input::finger(int index) const {
    const Track& track = tracks_.at(index);
    return {.position = view_.top_left() + track.current.place * view_.size(),
            .down = track.current.down,
            .pressed = track.changed && track.current.down,
            .released = track.changed && !track.current.down};
}

}  // namespace tt

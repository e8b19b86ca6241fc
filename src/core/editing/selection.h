#pragma once

#include "engine/base/geometry.h"
#include "engine/base/numbers.h"

namespace tt {

class Figure;

// How an editor's piece takes a finger: a press drags it from where it was taken, and a short click also selects
// it. The piece keeps one of these and feeds it its press, its frames and its release.
class DragSelection {
public:
    // Under this a press counts as a click.
    static constexpr double click_frames = seconds(0.3);

    // `click_counts` is false for a press handed over from a palette: its release never selects.
    void press(Vec2 finger, Vec2 position, bool click_counts = true);
    // A frame passes; while dragged, where the piece goes for this finger.
    void tick() { ++held_frames_; }
    Vec2 follow(Vec2 finger) const { return finger + offset_; }
    // Ends the drag. True when it was a click, which the caller turns into a selection.
    bool release();

    bool dragged() const { return dragged_; }
    bool held_long() const { return dragged_ && held_frames_ >= click_frames; }

    bool selected = false;

private:
    Vec2 offset_;
    double held_frames_ = 0;
    bool dragged_ = false;
    bool click_counts_ = false;
};

// A selected piece is red, every other white.
void tint_for_selection(Figure& piece, bool selected);

}  // namespace tt

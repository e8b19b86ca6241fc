/*
 * Tells a short click from a drag and keeps a dragged piece at its distance from the finger.
 */
#include "core/editing/selection.h"

#include "engine/world/figure.h"

namespace tt {

void DragSelection::press(Vec2 finger, Vec2 position, bool click_counts) {
    // A piece at 100 taken at 90 keeps an offset of 10, so it doesn't jump to the finger.
    offset_ = position - finger;
    held_frames_ = 0;
    dragged_ = true;
    click_counts_ = click_counts;
}

bool DragSelection::release() {
    if (!dragged_) return false;
    dragged_ = false;
    return click_counts_ && held_frames_ < click_frames;
}

void tint_for_selection(Figure& piece, bool selected) { piece.colour = selected ? Colour{255, 0, 0} : white; }

}  // namespace tt

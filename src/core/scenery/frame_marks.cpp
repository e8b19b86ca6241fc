/*
 * Fires one animation's marks strictly in list order, several in one check if their frames were
 * crossed together.
 */
#include "core/scenery/frame_marks.h"

namespace tt {

void FrameMarks::check(const Figure& figure) {
    if (!armed() || figure.animation() != animation_) return;
    while (armed() && figure.crossed_frame(marks_[next_].frame)) marks_[next_++].action();
}

}  // namespace tt

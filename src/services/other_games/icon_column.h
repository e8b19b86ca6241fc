#pragma once

#include <vector>

namespace tt {

// An icon of the plate's column, by its centre and height.
struct ColumnIcon {
    double y = 0;
    double height = 0;

    double top() const { return y - height / 2; }
    double bottom() const { return y + height / 2; }
};

// The column of more than three icons, which never ends: an icon that leaves the window at one end comes back at the
// other, `gap` beyond the last.
struct IconColumn {
    double window_top = 0;     // an icon whose bottom is above it is carried down
    double window_bottom = 0;  // one whose top is below it is carried up
    double gap = 0;

    // Moves all by `distance`, down when positive.
    void scroll(std::vector<ColumnIcon>& icons, double distance) const;
};

}  // namespace tt

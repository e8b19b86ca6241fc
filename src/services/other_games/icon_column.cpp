#include "services/other_games/icon_column.h"

#include <algorithm>

namespace tt {
namespace {

bool higher(const ColumnIcon& a, const ColumnIcon& b) { return a.y < b.y; }

}  // namespace

// Each icon is carried at most once, so that a long jump cannot go round for ever.
void IconColumn::scroll(std::vector<ColumnIcon>& icons, double distance) const {
    if (icons.empty() || distance == 0) return;
    for (ColumnIcon& icon : icons) icon.y += distance;
    for (std::size_t carried = 0; carried < icons.size(); ++carried) {
        ColumnIcon& highest = *std::ranges::min_element(icons, higher);
        ColumnIcon& lowest = *std::ranges::max_element(icons, higher);
        if (distance > 0) {
            if (lowest.top() <= window_bottom) return;
            lowest.y = highest.top() - gap - lowest.height / 2;
        } else {
            if (highest.bottom() >= window_top) return;
            highest.y = lowest.bottom() + gap + highest.height / 2;
        }
    }
}

}  // namespace tt

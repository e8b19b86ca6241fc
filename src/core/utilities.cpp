/*
 * Interpolates in a table of numbers and finds the cell centres of a grid.
 */
#include "core/utilities.h"

namespace tt {

double value_between(std::span<const double> values, double position) {
    if (position <= 0) return values.front();
    if (position >= static_cast<double>(values.size() - 1)) return values.back();
    // The guards above keep `whole + 1` inside the table. With values 10, 20, 40 and position
    // 1.25, this gives a quarter of the way from 20 to 40, which is 25.
    const auto whole = static_cast<std::size_t>(position);
    return lerp(values[whole], values[whole + 1], position - std::floor(position));
}

std::vector<Vec2> pos_in_rect(const Rect& area, int columns, int rows, GridOrder order) {
    const Vec2 cell{area.width() / columns, area.height() / rows};
    std::vector<Vec2> centres;
    for (int index = 0; index < columns * rows; ++index) {
        // With 3 columns and 2 rows, index 3 is column 0, row 1 by row, but column 1, row 1 by
        // column.
        const int column = order == GridOrder::by_row ? index % columns : index / rows;
        const int row = order == GridOrder::by_row ? index / columns : index % rows;
        centres.push_back(area.top_left() + cell * Vec2{column + 0.5, row + 0.5});
    }
    return centres;
}

}  // namespace tt

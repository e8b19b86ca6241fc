#include <gmock/gmock.h>

#include <algorithm>

#include "services/other_games/icon_column.h"

namespace tt {
namespace {

constexpr IconColumn column{.window_top = 100, .window_bottom = 390, .gap = 14};

// Five icons of 80 from 107 down, as the plate lays them out.
std::vector<ColumnIcon> five_icons() {
    std::vector<ColumnIcon> icons;
    for (int index = 0; index < 5; ++index) icons.push_back({147.0 + index * 94, 80});
    return icons;
}

std::vector<double> centres(std::vector<ColumnIcon> icons) {
    std::vector<double> ys;
    for (const ColumnIcon& icon : icons) ys.push_back(icon.y);
    std::ranges::sort(ys);
    return ys;
}

TEST(IconColumn, AnIconThatLeavesTheWindowComesBackBeyondTheOtherEnd) {
    const struct {
        double distance;
        std::vector<double> expected;  // sorted centres
    } cases[] = {
        {-2, {145, 239, 333, 427, 521}},    // nothing has left yet
        {-88, {153, 247, 341, 435, 529}},   // the first is just out above: it goes below the last
        {-87, {60, 154, 248, 342, 436}},    // not yet wholly out
        {60, {19, 113, 207, 301, 395}},     // the lowest two went behind the button: above the first
        {-200, {135, 229, 323, 417, 511}},  // a long drag up carries both that left, in turn
        {0, {147, 241, 335, 429, 523}},
    };
    for (const auto& [distance, expected] : cases) {
        std::vector<ColumnIcon> icons = five_icons();
        column.scroll(icons, distance);
        EXPECT_THAT(centres(icons), testing::ElementsAreArray(expected)) << distance;
    }
}

TEST(IconColumn, AJumpLongerThanTheColumnCarriesEachIconOnlyOnce) {
    std::vector<ColumnIcon> icons = five_icons();
    column.scroll(icons, -2000);
    const std::vector<double> ys = centres(icons);
    for (std::size_t index = 1; index < ys.size(); ++index) EXPECT_EQ(ys[index] - ys[index - 1], 94);
    EXPECT_EQ(ys.front(), 147 - 2000 + 5 * 94) << "every icon carried once below the others";
}

}  // namespace
}  // namespace tt

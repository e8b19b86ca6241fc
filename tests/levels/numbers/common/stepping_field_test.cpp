/*
 * Checks the stepping field's layout, its two random path generators and the tally of columns,
 * without starting a game. The generators are tested by exhaustion: every_path runs one over many
 * seeds and gathers the distinct results as lists of cell indices. Each result then goes through
 * expect_plain_path for the rules that both paths share, and through the test's own checks for the
 * rest. cell_of turns an index back into a cell for those checks.
 */
#include <gmock/gmock.h>

#include <set>

#include "levels/numbers/common/stepping_field.h"

namespace tt {
namespace {

using Generator = FieldPath (*)(Random&);

// The seeds are fixed, so the result is the same in every run, and the set drops repeated paths.
// The count is right only if 3000 draws are enough to meet even the rarest path.
std::set<std::vector<int>> every_path(Generator generate) {
    std::set<std::vector<int>> paths;
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        std::vector<int> indices;
        for (const Cell cell : generate(random)) indices.push_back(cell_index(cell));
        paths.insert(indices);
    }
    return paths;
}

// Undoes cell_index, which counts row by row: with five columns, 19 gives column 4 of row 3.
Cell cell_of(int index) { return {index % field_columns, index / field_columns}; }

// What both paths promise: steps of one cell, never back to the left, through tiles of rows 1 to 3 only, and
// no two cells side by side that do not follow each other.
void expect_plain_path(const std::vector<int>& indices) {
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const Cell here = cell_of(indices[i]);
        EXPECT_TRUE(has_tile(here));
        EXPECT_GE(here.row, 1);
        // Starts two cells on, because the next cell has to be a neighbour and is checked below. A
        // sum of 1 means a shared side; cells that touch only at a corner have 2 and are allowed.
        for (std::size_t j = i + 2; j < indices.size(); ++j) {
            const Cell later = cell_of(indices[j]);
            EXPECT_NE(std::abs(here.column - later.column) + std::abs(here.row - later.row), 1)
                << indices[i] << " touches " << indices[j];
        }
        if (i == 0) continue;
        const Cell before = cell_of(indices[i - 1]);
        EXPECT_EQ(std::abs(here.column - before.column) + std::abs(here.row - before.row), 1);
        EXPECT_GE(here.column, before.column);
    }
}

TEST(SteppingField, HasSeventeenTilesWithOnlyTwoInTheTopRow) {
    const auto cells = cells_with_tiles();
    EXPECT_EQ(cells.size(), 17u);
    EXPECT_TRUE(has_tile({1, 0}));
    EXPECT_FALSE(has_tile({2, 0}));
    EXPECT_FALSE(has_tile({5, 1}));
    EXPECT_EQ(cell_index(cells.back()), 19);
}

TEST(SteppingField, TheVolcanoPathStartsStraightFromAnyRowAndMakesThirtySevenWays) {
    const auto paths = every_path(volcano_path);
    EXPECT_EQ(paths.size(), 37u);
    std::set<std::size_t> lengths;
    for (const auto& path : paths) {
        expect_plain_path(path);
        EXPECT_EQ(cell_of(path.front()).column, 0);
        EXPECT_EQ(cell_of(path[1]), (Cell{1, cell_of(path.front()).row}));
        EXPECT_EQ(cell_of(path.back()).column, field_columns - 1);
        // One cell in the last column means that the path ends as soon as it gets there.
        EXPECT_EQ(std::ranges::count_if(path, [](int i) { return cell_of(i).column == 4; }), 1);
        lengths.insert(path.size());
        // Five cells over five columns leave none for a step up or down, so the path stays in its
        // first row.
        if (path.size() == 5) {
            EXPECT_EQ(cell_of(path.front()).row, cell_of(path.back()).row);
        }
        // Nine cells are five columns and four steps up or down. The first and last columns hold
        // one cell each, and the four steps split evenly: 1 + 3 + 1 + 3 + 1.
        if (path.size() == 9) {
            EXPECT_EQ(std::ranges::count_if(path, [](int i) { return cell_of(i).column == 1; }), 3);
            EXPECT_EQ(std::ranges::count_if(path, [](int i) { return cell_of(i).column == 3; }), 3);
        }
    }
    EXPECT_EQ(lengths, (std::set<std::size_t>{5, 6, 7, 8, 9}));
}

TEST(SteppingField, TheTunnelRunsFromBottomLeftToBottomRightAndMakesTwentyTwoWays) {
    const auto paths = every_path(tunnel_path);
    EXPECT_EQ(paths.size(), 22u);
    std::set<std::size_t> lengths;
    for (const auto& path : paths) {
        expect_plain_path(path);
        EXPECT_EQ(path.front(), cell_index({0, 3}));
        EXPECT_EQ(path.back(), cell_index({4, 3}));
        for (std::size_t i = 1; i < path.size(); ++i) {
            // A smaller row is higher up, so this finds the climbs, which may happen only in the
            // first three columns.
            if (cell_of(path[i]).row < cell_of(path[i - 1]).row) {
                EXPECT_LE(cell_of(path[i]).column, 2);
            }
        }
        lengths.insert(path.size());
    }
    // The lengths are odd because the path starts and ends in the bottom row, so each step up
    // needs one down: 5, 5 + 2 or 5 + 4.
    EXPECT_EQ(lengths, (std::set<std::size_t>{5, 7, 9}));
    EXPECT_TRUE(paths.contains({15, 16, 17, 18, 19}));
}

TEST(SteppingField, AColumnIsCountedOnceInTheOrderReached) {
    ColumnTally tally;
    EXPECT_EQ(tally.count(3), 1);
    EXPECT_EQ(tally.count(0), 2);
    // A repeat gives nothing and uses up no number, so column 4 still comes third.
    EXPECT_EQ(tally.count(3), std::nullopt);
    EXPECT_EQ(tally.count(4), 3);
}

}  // namespace
}  // namespace tt

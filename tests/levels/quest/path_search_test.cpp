/*
 * Checks the grid search that finds walking routes, on small maps drawn as text. Drawn turns its
 * rows into the callbacks and extra cells of a grid, and way builds a fresh search from it for a
 * single query. Tests that change the grid's settings or build twice hold a PathSearch themselves,
 * since find answers for the layout of the latest build. A path lists its cells from start to
 * goal, both included, and is empty when there is none.
 */
#include "levels/quest/common/path_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tt {
namespace {

// A grid drawn in text: '#' is a wall, 'r' a road, anything else open.
struct Drawn {
    std::vector<std::string> rows;

    // The width is that of the first row, so there must be at least one row and the others must be
    // as long.
    Cell size() const { return {static_cast<int>(rows[0].size()), static_cast<int>(rows.size())}; }
    // No bounds are checked: the cell must lie inside the drawing.
    char at(Cell cell) const { return rows[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)]; }
    PathSearch::Grid grid(std::vector<Cell> also_open = {}) const {
        // The callbacks hold a pointer to this Drawn and read its rows when called, so it has to
        // outlive their use.
        return {.size = size(),
                .is_open = [this](Cell cell) { return at(cell) != '#'; },
                .weight = [this](Cell cell) { return at(cell) == 'r' ? 0.9 : 1.0; },
                .also_open = std::move(also_open)};
    }
};

std::vector<Cell> way(const Drawn& drawn, Cell start, Cell goal, std::vector<Cell> also_open = {}) {
    PathSearch search;
    search.build(drawn.grid(std::move(also_open)));
    return search.find(start, goal);
}

TEST(QuestPathSearch, FindsNoWayToAWallOrAShutCellOrFromTheGoalItself) {
    const Drawn drawn{{"....#..",  //
                       "....#.#",  //
                       "....###"}};
    struct Case {
        const char* what;
        Cell start;
        Cell goal;
    };
    // In the third case {5, 0} touches just {6, 0} and {5, 1}; walls close that pocket, diagonals
    // included. The last case shows that standing on the goal gives an empty path and not a path
    // of one cell.
    for (const Case& c : {Case{"the goal is a wall", {0, 0}, {4, 0}}, Case{"the start is a wall", {4, 1}, {0, 0}},
                          Case{"walls shut the goal in", {0, 0}, {5, 0}}, Case{"already there", {1, 1}, {1, 1}}}) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(way(drawn, c.start, c.goal).empty());
    }
}

TEST(QuestPathSearch, TakesTheCheapestWayAndStepsDiagonallyWhereThatIsShorter) {
    const Drawn drawn{{".....",  //
                       ".###.",  //
                       "....."}};
    const auto path = way(drawn, {0, 0}, {4, 2});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), (Cell{0, 0}));
    EXPECT_EQ(path.back(), (Cell{4, 2}));
    // Four straight steps and one diagonal at a corner of the block cost less than six straight ones.
    EXPECT_EQ(path.size(), 6u);
    const Drawn open{{"...", "...", "..."}};
    // Two diagonal steps make three cells; going straight would take four steps and five cells.
    EXPECT_EQ(way(open, {0, 0}, {2, 2}).size(), 3u);
}

TEST(QuestPathSearch, KeptFromCornersItStepsDiagonallyOnlyWhereBothCellsBesideTheStepAreOpen) {
    const Drawn drawn{{"...",  //
                       ".#.",  //
                       "..."}};
    PathSearch search;
    PathSearch::Grid grid = drawn.grid();
    // A step from {0, 1} to {1, 0} passes between {0, 0}, which is open, and the wall at {1, 1},
    // so with this off it is refused.
    grid.steps_past_corners = false;
    search.build(grid);
    // Round the block's corner it goes straight; in the open it still cuts across.
    EXPECT_EQ(search.find({0, 1}, {1, 0}), (std::vector<Cell>{{0, 1}, {0, 0}, {1, 0}}));
    EXPECT_EQ(way(drawn, {0, 1}, {1, 0}).size(), 2u);
    const Drawn open{{"...", "...", "..."}};
    grid = open.grid();
    // A new grid comes with the default setting again, so it has to be switched off once more
    // before the build.
    grid.steps_past_corners = false;
    search.build(grid);
    EXPECT_EQ(search.find({0, 0}, {2, 2}).size(), 3u);
}

TEST(QuestPathSearch, PrefersARoadThatIsALittleLonger) {
    // Nine plain steps cost 9; down onto the road, along it and back up costs 1.08 + 7 * 0.9 + 1.2 = 8.58.
    const Drawn drawn{{"..........",  //
                       "rrrrrrrrrr"}};
    const auto path = way(drawn, {0, 0}, {9, 0});
    int on_road = 0;
    for (const Cell cell : path) on_road += drawn.at(cell) == 'r';
    // The weight is that of the cell entered: a diagonal costs 1.2, or 1.2 * 0.9 = 1.08 onto the
    // road. That way touches eight road cells, columns 1 to 8.
    EXPECT_GT(on_road, 5);
}

TEST(QuestPathSearch, OpensTheExtraCellsWhateverTheLayerHolds) {
    const Drawn drawn{{"..#", "..."}};
    EXPECT_TRUE(way(drawn, {0, 0}, {2, 0}).empty());
    const auto path = way(drawn, {0, 0}, {2, 0}, {{2, 0}});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), (Cell{2, 0}));
    // One outside the grid opens nothing, also where there is no grid, as in a room without a map.
    EXPECT_TRUE(way(drawn, {0, 0}, {2, 0}, {{3, 0}, {-1, 0}}).empty());
    PathSearch none;
    none.build({.size = {0, 0}, .is_open = [](Cell) { return true; }, .also_open = {{0, 0}}});
    EXPECT_TRUE(none.find({0, 0}, {0, 0}).empty());
}

TEST(QuestPathSearch, PullsATargetOutsideTheGridToItsBorder) {
    PathSearch search;
    search.build(Drawn{{"...", "..."}}.grid());
    // Column and row are pulled in separately: in a grid of 3 by 2, -3 becomes 0 and 9 becomes 1.
    EXPECT_EQ(search.clamped({-3, 9}), (Cell{0, 1}));
    EXPECT_EQ(search.clamped({5, -1}), (Cell{2, 0}));
}

TEST(QuestPathSearch, FollowsANewLayoutAfterARebuild) {
    Drawn drawn{{"...", "...", "..."}};
    PathSearch search;
    search.build(drawn.grid());
    EXPECT_EQ(search.find({0, 1}, {2, 1}).size(), 3u);
    drawn.rows = {".#.", ".#.", "..."};
    search.build(drawn.grid());
    const auto path = search.find({0, 1}, {2, 1});
    ASSERT_FALSE(path.empty());
    // The way round, {0, 1}, {1, 2}, {2, 1}, has three cells like the old one, so the length would
    // not reveal a stale layout; the cells do.
    for (const Cell cell : path) EXPECT_NE(drawn.at(cell), '#');
}

TEST(QuestPathSearch, NamesTheDirectionsAsTheRoomMeasuresAngles) {
    const Cell centre{5, 5};
    struct Case {
        Cell to;
        double degrees;
    };
    // Rows grow downwards, so the row above is at 90 degrees and the one below at 270, not -90.
    for (const Case& c : {Case{{6, 5}, 0}, Case{{6, 4}, 45}, Case{{5, 4}, 90}, Case{{4, 4}, 135}, Case{{4, 5}, 180},
                          Case{{5, 6}, 270}}) {
        EXPECT_DOUBLE_EQ(step_direction(centre, c.to), c.degrees);
    }
}

}  // namespace
}  // namespace tt

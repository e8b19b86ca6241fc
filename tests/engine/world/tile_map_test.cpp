/*
 * Checks the tile map as data in memory, as text written and read back, and as the ground of a
 * room in a running game. The plain tests take a fresh small_map on each call, so none can spoil
 * it for another. RoomOnAMap writes the same map to a file in the game's assets folder, and
 * entering room 0 then reads it, builds its things or reports that it could not.
 */
#include "engine/world/tile_map.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/game.h"
#include "engine/world/tile_map_drawing.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

// Three by two cells of 100, a wall in the middle of the top row, which the frog, sitting by it, opens.
TileMap small_map() {
    TileMap map(3, 2, 100);
    // Cells run row by row, so the 1 at index 1 is column 1 of row 0.
    map.layers().emplace_back("collision", 3, 2, std::vector{0, 1, 0, 0, 0, 0});
    map.art_layers().push_back({"water", "sd/tiles/water.png", 120, {0, 46, -1, 3, 3, 3}});
    map.things().push_back({"frog", {150, 50}, {{1, 0}}, {{"wall", "left"}}});
    map.zones().push_back({{50, 150}, {1.5, 2}, {{0, 1}}});
    return map;
}

TEST(TileMap, ReadsAndWritesCellsByColumnAndRowAndAWallOutside) {
    TileMap map = small_map();
    TileLayer& collision = map.layer("collision");
    EXPECT_EQ(collision.at(1, 0), 1);
    EXPECT_EQ(collision.at({2, 1}), 0);
    // One step past each side: with three columns and two rows, column 3 and row 2 are the first
    // outside.
    for (const Cell outside : {Cell{-1, 0}, Cell{3, 0}, Cell{0, -1}, Cell{0, 2}})
        EXPECT_EQ(collision.at(outside), TileLayer::outside);
    collision.set(2, 1, 7);
    // A write outside the map is dropped; the count below shows that it changed no other cell.
    collision.set(5, 5, 7);
    EXPECT_EQ(collision.at(2, 1), 7);
    EXPECT_EQ(std::ranges::count(collision.cells(), 7), 1);
    // Places are rounded down, not towards zero, so -1 falls in column -1, and the result is not
    // held to the map: row 2 does not exist.
    EXPECT_EQ(map.cell_at({-1, 250}), (Cell{-1, 2}));
    // The centre is half a cell further on: 2.5 * 100 and 1.5 * 100.
    EXPECT_EQ(map.centre_of({2, 1}), (Vec2{250, 150}));
    EXPECT_THROW(map.layer("road"), std::out_of_range);
}

TEST(TileMap, ComesBackAsItWasWrittenAndRefusesADamagedFile) {
    std::string problem;
    const auto read = read_tile_map(write_tile_map(small_map()), problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->layer("collision").cells(), small_map().layer("collision").cells());
    EXPECT_EQ(read->art_layers()[0].cells, small_map().art_layers()[0].cells);
    EXPECT_EQ(read->art_layers()[0].depth, 120);
    EXPECT_EQ(read->things()[0].type, "frog");
    EXPECT_EQ(read->things()[0].opens, (std::vector{Cell{1, 0}}));
    EXPECT_EQ(read->things()[0].detail("wall"), "left");
    ASSERT_EQ(read->zones().size(), 1u);
    EXPECT_EQ(read->zones()[0].scale, (Vec2{1.5, 2}));
    EXPECT_EQ(read->zones()[0].closes, (std::vector{Cell{0, 1}}));

    std::string text = write_tile_map(small_map());
    const auto damaged = [&](std::string from, std::string to) {
        std::string copy = text;
        // Changes the first match only. If the writer's format shifts and the text is not found,
        // replace throws, so a case cannot pass quietly on an undamaged map.
        return copy.replace(copy.find(from), from.size(), to);
    };
    // Covers text cut in half, too few cells, sizes and versions far out of range, a cell size of
    // zero, a fraction for a cell, a cell in column 3 of a map that ends at 2, and values of the
    // wrong kind.
    for (const std::string& bad :
         {text.substr(0, text.size() / 2), damaged("[0,1,0,0,0,0]", "[0,1,0]"),
          damaged("\"columns\":3", "\"columns\":300000"), damaged("\"rows\":2", "\"rows\":1e300"),
          damaged("\"version\":1", "\"version\":1e300"), damaged("\"cell\":100.0", "\"cell\":0"),
          damaged("[0,1,0,0,0,0]", "[0,1,0.5,0,0,0]"), damaged("[[1,0]]", "[[3,0]]"), damaged("[[1,0]]", "[[1]]"),
          damaged("\"left\"", "7"), damaged("{\"wall\":\"left\"}", "[\"left\"]"), std::string("[]")}) {
        // Emptied each time, or the message of the file before would satisfy the check.
        problem.clear();
        EXPECT_FALSE(read_tile_map(bad, problem)) << bad;
        EXPECT_FALSE(problem.empty());
    }
}

TEST(TileMap, DrawsOnlyTheCellsInView) {
    const TileMap map = small_map();
    const struct {
        Rect view;
        // Both ends are included: a view of the whole map gives columns 0 to 2 and rows 0 to 1.
        Cell first, last;
    } cases[] = {
        {{0, 0, 300, 200}, {0, 0}, {2, 1}},
        {{-500, -500, 100, 100}, {0, 0}, {0, 0}},  // an edge on a border shows nothing beyond it
        {{150, 50, 160, 60}, {1, 0}, {1, 0}},
    };
    for (const auto& [view, first, last] : cases) {
        const CellRange range = cells_in_view(map, view);
        EXPECT_EQ(range.first, first);
        EXPECT_EQ(range.last, last);
    }
    EXPECT_TRUE(cells_in_view(map, {400, 0, 900, 100}).empty());
}

// Registered under a name of its own, which the map's thing must carry to become a Frog. It keeps
// the cells it was placed with, so that a test can compare them with the map.
class Frog : public Instance {
    OBJECT_TYPE(Frog, Instance, "tile_map_test_frog");

    void on_placed(const PlacedThing& thing) override { opens = thing.opens; }
    std::vector<Cell> opens;
};

class RoomOnAMap : public testing::Test {
protected:
    RoomOnAMap() {
        log.warning.connect([this](std::string_view what) { warnings.emplace_back(what); });
        write_map(write_tile_map(with_frog(small_map())));
        game.rooms.define(0, {.name = "rm_on_map", .map = "map.json"});
        game.rooms.define(1, {.name = "rm_plain"});
        game.rooms.map_unreadable.connect([this](int room) { unreadable.push_back(room); });
    }
    static TileMap with_frog(TileMap map) {
        map.things()[0].type = "tile_map_test_frog";
        return map;
    }
    void write_map(const std::string& text) { std::ofstream(folder.path() / "map.json") << text; }
    // go_to asks for the change and settle carries it out, with no frame stepped.
    void go_to(int room) {
        game.rooms.go_to(room);
        game.rooms.settle();
    }

    // The folder and the log stand before the game, which is built from them and is destroyed
    // before them.
    TempFolder folder;
    Log log;
    Game game{log, {.assets = folder.path(), .data = folder.path()}};
    std::vector<std::string> warnings;
    std::vector<int> unreadable;
};

TEST_F(RoomOnAMap, IsReadAfreshAtEveryEntryWithItsArtAndThings) {
    go_to(0);
    ASSERT_NE(game.rooms.map(), nullptr);
    EXPECT_EQ(game.count<Frog>(), 1);
    EXPECT_EQ(game.find<Frog>()->position, (Vec2{150, 50}));
    EXPECT_EQ(game.find<Frog>()->opens, (std::vector{Cell{1, 0}}));
    ASSERT_EQ(game.count<ArtLayerDrawing>(), 1);
    EXPECT_EQ(game.find<ArtLayerDrawing>()->depth, 120);
    // Changes only the map in memory; the second entry must find 0 here again, read from the file.
    game.rooms.map()->layer("collision").set(0, 0, 1);

    go_to(1);
    EXPECT_EQ(game.rooms.map(), nullptr);
    EXPECT_EQ(game.count<Frog>(), 0);
    go_to(0);
    EXPECT_EQ(game.rooms.map()->layer("collision").at(0, 0), 0);
    EXPECT_EQ(game.count<Frog>(), 1);
    EXPECT_TRUE(unreadable.empty());
}

TEST_F(RoomOnAMap, WithADamagedMapIsNotBuiltAndSaysSo) {
    // Replaces the good file from the constructor with text that breaks off.
    write_map("{\"version\": 1, \"columns\": 3");
    go_to(0);
    EXPECT_EQ(game.rooms.map(), nullptr);
    EXPECT_EQ(game.count<Frog>(), 0);
    // The signal carries the room's number and comes once for the one failed entry.
    EXPECT_THAT(unreadable, testing::ElementsAre(0));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("map.json of rm_on_map")));
}

}  // namespace
}  // namespace tt

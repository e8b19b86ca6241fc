/*
 * Completes short map texts and, where that succeeds, reads the result back as a tile map to check
 * its layers, art, things, zones and spots. Completing throws a Fault that begins with the file
 * and line, while reading reports through a problem string, so tests of good maps assert on the
 * map first and print the problem. The small meadow is the common base, and tests vary its cells
 * or add lines at its end.
 */
#include "baker/maps/maps.h"

#include <gmock/gmock.h>

#include "engine/world/tile_map.h"

namespace tt::bake {
namespace {

// Four by three cells: a pond of water in grass, a road, and a frog.
std::string source(const std::string& cells = "....\n.~~.\n==..", const std::string& extra = "") {
    return "# a small meadow\n"
           "size 4 3 128\n"
           "art grass tiles/grass.png 140 plain 3\n"
           "art water tiles/water.png 130 joined 2  # water joins water\n"
           "legend . collision=0 grass\n"
           "legend ~ collision=1 grass water\n"
           "legend = road=1 grass\n"
           "legend # collision=1\n"
           "cells\n" +
           cells + "\nthing frog 200 100\n" + extra;
}

int tile_of(int mask) {
    // A joined tile's number is the place of its mask in the list. A mask that is not listed gives
    // the length of the list instead of failing.
    const auto masks = joined_tile_masks();
    return int(std::ranges::find(masks, mask) - masks.begin());
}

TEST(MapBaking, GivesEachCellItsValuesAndJoinsTheArtByItsNeighbours) {
    std::string problem;
    auto map = read_tile_map(complete_map(source(), "meadow.map"), problem);
    ASSERT_TRUE(map) << problem;
    // Cells run row by row, so in a map four wide the pond at columns 1 and 2 of row 1 has the
    // indices 5 and 6.
    EXPECT_THAT(map->layer("collision").cells(), testing::ElementsAre(0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0));
    EXPECT_THAT(map->layer("road").cells(), testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0));
    const ArtLayer& water = *map->art("water");
    constexpr int east = 4, west = 64;
    // The two water cells have only each other to join: the left one has its neighbour to the
    // east, the right one to the west.
    EXPECT_EQ(water.cells[5], tile_of(east));
    EXPECT_EQ(water.cells[6], tile_of(west));
    EXPECT_EQ(water.cells[0], ArtLayer::empty);
    // The grass has three plain variants and lies under the whole map, the pond included, since
    // the legend of ~ names it too.
    for (const int tile : map->art("grass")->cells) EXPECT_THAT(tile, testing::AllOf(testing::Ge(0), testing::Lt(3)));
    EXPECT_EQ(map->things()[0].position, (Vec2{200, 100}));
}

TEST(MapBaking, GivesAThingTheCellsMarkedForItToOpen) {
    std::string problem;
    auto map =
        read_tile_map(complete_map(source("....\n.~~.\n==..", "thing sluice 300 100 opens ~\n"), "m.map"), problem);
    ASSERT_TRUE(map) << problem;
    EXPECT_TRUE(map->things()[0].opens.empty());
    // The mark stands for the cells drawn with it, given as column and row. The frog before it has
    // no opens and so gets no cells.
    EXPECT_THAT(map->things()[1].opens, testing::ElementsAre(Cell{1, 1}, Cell{2, 1}));
}

TEST(MapBaking, KeepsWhatAThingLineSaysOfItsThingByName) {
    std::string problem;
    auto map = read_tile_map(
        complete_map(source("....\n.~~.\n==..", "thing torch 300 100 wall left leads_to rm_hub opens ~\n"), "m.map"),
        problem);
    ASSERT_TRUE(map) << problem;
    EXPECT_EQ(map->things()[1].detail("wall"), "left");
    EXPECT_EQ(map->things()[1].detail("leads_to"), "rm_hub");
    // The options can share a line, and opens is still understood after the named details.
    EXPECT_EQ(map->things()[1].opens.size(), 2u);
    // A detail that was not given reads as empty text, not as a fault.
    EXPECT_EQ(map->things()[0].detail("wall"), "");
}

TEST(MapBaking, KeepsAOneWayZoneWithItsBoxAndTheCellsThatItCloses) {
    std::string problem;
    auto map =
        read_tile_map(complete_map(source("....\n.~~.\n==..", "zone 64 320 3.56 2 0 2 1 2\n"), "m.map"), problem);
    ASSERT_TRUE(map) << problem;
    ASSERT_EQ(map->zones().size(), 1u);
    EXPECT_EQ(map->zones()[0].at, (Vec2{64, 320}));
    EXPECT_EQ(map->zones()[0].scale, (Vec2{3.56, 2}));
    // After the position and the scale, the numbers are read in pairs of column and row: 0 2 and 1
    // 2.
    EXPECT_THAT(map->zones()[0].closes, testing::ElementsAre(Cell{0, 2}, Cell{1, 2}));
}

TEST(MapBaking, NamesItsSpots) {
    std::string problem;
    auto map = read_tile_map(complete_map(source("....\n.~~.\n==..", "spot start 64 320\n"), "m.map"), problem);
    ASSERT_TRUE(map) << problem;
    EXPECT_EQ(map->spot("start"), (Vec2{64, 320}));
    EXPECT_EQ(map->spot("exit"), std::nullopt);
}

TEST(MapBaking, ReadsTheLinesOfAnIncludedFileInItsPlaceAndNamesThemInFaults) {
    // Makes a reader that knows a single file and throws for another name, so a wrongly passed
    // name shows up as a fault.
    const auto beside = [](std::string text) {
        return [text](const std::string& name, const std::string&) {
            if (name != "_zones.map") throw Fault("no " + name);
            return text;
        };
    };
    const std::string including = source("....\n.~~.\n==..", "include _zones.map\nspot start 64 320\n");
    std::string problem;
    auto map = read_tile_map(complete_map(including, "maps/m.map", beside("zone 64 320 3.56 2 0 2 1 2\n")), problem);
    ASSERT_TRUE(map) << problem;
    ASSERT_EQ(map->zones().size(), 1u);
    // The spot stands after the include, so reading must carry on in the map once the included
    // lines have ended.
    EXPECT_EQ(map->spot("start"), (Vec2{64, 320}));

    // An included file counts its own lines from 1 and is named with the folder of the map. The
    // map's own numbering goes on after the include, so the line below it is 15. The path leading
    // out of the folder must be refused with its own message, not with the reader's.
    const struct {
        std::string map, included, fault;
    } cases[] = {
        {including, "# zones\nzone 10 10 0 2 0 0\n", "maps/_zones.map:2: a zone has a width and a height"},
        {including, "include _zones.map\n", "maps/_zones.map:1: an included file includes no other"},
        {source("....\n.~~.\n==..", "include\n"), "", "maps/m.map:14: write it as: include FILE"},
        {source("....\n.~~.\n==..", "include _zones.map\nroad\n"), "", "maps/m.map:15: unknown line 'road'"},
        {source("....\n.~~.\n==..", "include ../x/_zones.map\n"), "",
         "maps/m.map:14: an included file stands beside the map"},
    };
    for (const auto& [text, included, fault] : cases) {
        try {
            complete_map(text, "maps/m.map", beside(included));
            ADD_FAILURE() << "accepted: " << fault;
        } catch (const Fault& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(fault));
        }
    }
}

TEST(MapBaking, GoesOnBeyondTheEdgeAndVariesOnlyTheInterior) {
    std::string problem;
    auto map = read_tile_map(complete_map(source("~~~~\n~~~~\n~~~~"), "sea.map"), problem);
    ASSERT_TRUE(map) << problem;
    // Even the corner cells count as surrounded, because the water is taken to go on beyond the
    // edge; without that they would get border tiles. Water has two variants, so the full mask may
    // show its usual tile or the one numbered 47.
    for (const int tile : map->art("water")->cells) EXPECT_THAT(tile, testing::AnyOf(tile_of(255), 47));
}

TEST(MapBaking, KnowsTheFortySevenWaysOfBordering) {
    const auto masks = joined_tile_masks();
    EXPECT_EQ(masks.front(), 0);
    EXPECT_EQ(masks.back(), 255);
    // Tiles are numbered by place in this list, so another order would show the wrong borders with
    // the same art.
    EXPECT_TRUE(std::ranges::is_sorted(masks));
    EXPECT_EQ(std::ranges::find(masks, 2), masks.end());  // a corner without its two sides
}

TEST(MapBaking, RefusesAMapThatARoomCannotStandOnAndSaysWhichLine) {
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {source("....\n.~x.\n==.."), "meadow.map:11: 'x' in column 2 has no legend"},
        {source("....\n.~~\n==.."), "meadow.map:11: a row has 3 cells, not 4"},
        {"size 2 3 128\nlegend .\ncells\n..\n..", "meadow.map:3: the map has 2 rows, not 3"},
        {source("....\n.#..\n#..."), "meadow.map:11: open cells touch only at a corner at columns 0 and 1"},
        {source("....\n.~~.\n==..", "thing bee 900 10\n"), "meadow.map:14: bee at (900, 10) lies outside"},
        {source("....\n.~~.\n==..", "thing gate 10 10 opens\n"), "meadow.map:14: write it as: thing TYPE X Y [opens"},
        {source("....\n.~~.\n==..", "thing gate 10 10 shuts ~\n"), "meadow.map:14: write it as: thing TYPE X Y"},
        {source("....\n.~~.\n==..", "thing gate 10 10 opens ~~\n"), "meadow.map:14: write it as: thing TYPE X Y"},
        {source("....\n.~~.\n==..", "thing gate 10 10 opens k\n"), "meadow.map:14: no cell is marked 'k'"},
        {source("....\n.~~.\n==..", "thing gate 10 10 opens ~ opens ~\n"), "meadow.map:14: a second opens"},
        {source("....\n.~~.\n==..", "thing torch 10 10 wall up\n"), "meadow.map:14: 'up' is no wall: write left,"},
        {source("....\n.~~.\n==..", "thing torch 10 10 wall left wall back\n"), "meadow.map:14: a second wall"},
        {source("....\n.~~.\n==..", "thing torch 10 10 wall\n"), "meadow.map:14: write it as: thing TYPE X Y"},
        {source("....\n.~~.\n==..", "thing door 10 10 leads_to rm_nowhere\n"),
         "meadow.map:14: 'rm_nowhere' is no leads_to: write the name of a room"},
        {"size 4 3 128\nart grass g.png 90 plain\n", "meadow.map:2: art lies behind every instance"},
        {"size 4 3 128\nlegend . stone\n", "meadow.map:2: no art layer stone above"},
        {source("....\n.~~.\n==..", "zone 10 10 2 2 0 0 1\n"), "meadow.map:14: write it as: zone X Y WIDTH"},
        {source("....\n.~~.\n==..", "zone 10 10 0 2 0 0\n"), "meadow.map:14: a zone has a width and a height"},
        {source("....\n.~~.\n==..", "zone 10 10 2 2 4 0\n"), "meadow.map:14: a zone closes [4,0], outside the map"},
        {"zone 10 10 2 2 0 0\n", "meadow.map:1: the size comes before the zones"},
        {source("....\n.~~.\n==..", "spot start 1 1\nspot start 2 2\n"), "meadow.map:15: a second spot start"},
        {source("....\n.~~.\n==..", "spot start 1 -1\n"), "meadow.map:14: the spot start at (1, -1) lies outside"},
        {source("....\n.~~.\n==..", "spot 1 1\n"), "meadow.map:14: write it as: spot NAME X Y"},
        {"size 4 x 128\n", "meadow.map:1: 'x' is no number"},
        {"cells\n", "meadow.map:1: the size comes before the cells"},
        {"size 4 3 128\nroad\n", "meadow.map:2: unknown line 'road'"},
        {"size 4 3 128\n", "meadow.map:1: a map needs its cells"},
    };
    for (const auto& [text, fault] : cases) {
        try {
            complete_map(text, "meadow.map");
            // Reached only when nothing was thrown; without it an accepted map would pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << fault;
        } catch (const Fault& error) {
            // Only the start is compared, so the expected texts can stop before the rest of a
            // longer message.
            EXPECT_THAT(error.what(), testing::StartsWith(fault));
        }
    }
}

}  // namespace
}  // namespace tt::bake

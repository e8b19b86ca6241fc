/*
 * Checks the track as plain data, without starting a game: heights and slopes read from its
 * points, things stood on the road, a road raised from anchors, and the way to text or a file and
 * back. small_track supplies a road simple enough to work out by hand. The reading tests look at
 * the problem text as well as the result, because a refusal must name what is wrong.
 */
#include "levels/ride/common/track_file.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace tt {
namespace {

// Two pieces of two parts: level, then a climb of 60 across the second piece.
RideTrack small_track() {
    RideTrack track;
    track.parts = 2;
    track.road_x = 200;
    track.road_y = 400;
    // Points lie 100 units apart, so the pieces cover x 200 to 400 and 400 to 600. The end of one
    // is repeated as the start of the next. Heights grow downwards, so 340 is higher up than 400.
    track.road = {{400, 400, 400}, {400, 370, 340}};
    return track;
}

TEST(RideTrack, ReadsTheHeightBetweenItsPointsAndHoldsItsEndsBeyondThem) {
    const RideTrack track = small_track();
    // At 450, halfway between 400 and 370, the height is 385. The x values 100 and 750 lie outside
    // the road and take the height of the nearer end.
    const struct {
        double x;
        double height;
    } cases[] = {{100, 400}, {200, 400}, {350, 400}, {400, 400}, {450, 385},
                 {500, 370}, {550, 355}, {600, 340}, {750, 340}};
    for (const auto& [x, height] : cases) EXPECT_DOUBLE_EQ(track.height_at(x), height) << "at x " << x;
    // A rise of 30 over 100 units: the arc tangent of 0.3 is 16.699 degrees.
    EXPECT_NEAR(track.slope_at(500), 16.699, 0.001);  // rising to the right is positive
}

TEST(RideTrack, StandsThingsOnTheRoadByTheirKind) {
    const RideTrack track = small_track();
    RoadThing cone{500, 0, 0, "conus"};
    track.stand_on_road(cone, ThingKind::obstacle);
    // The road is at 370 here. A cone's own point lies 30 below it and a digit's 100 above it.
    EXPECT_DOUBLE_EQ(cone.y, 370 + 30);
    EXPECT_NEAR(cone.angle, 16.699, 0.001);
    RoadThing digit{500, 0, 0, "number_4"};
    track.stand_on_road(digit, ThingKind::number);
    EXPECT_DOUBLE_EQ(digit.y, 370 - 100);
    // A digit stays upright on a slope, unlike the cone.
    EXPECT_DOUBLE_EQ(digit.angle, 0);
    // The digits end at 9, and a name without a footing yields an empty result instead of a
    // default.
    EXPECT_FALSE(footing_of(ThingKind::number, "number_10"));
    EXPECT_FALSE(footing_of(ThingKind::tree, "tree_5"));
}

TEST(RideTrack, ClimbsTowardsEachAnchorAtMostTheSteepestRiseAndComesHomeAfterTheLast) {
    RideTrack track = small_track();
    // Ten empty pieces: the raising has to fill in all their points, parts + 1 = 3 for each.
    track.road.assign(10, {});
    // At x 300 this asks for height 100, a climb of 300 within the first part, where 60 is the
    // limit. The road therefore gets to 400 - 60 = 340 there.
    track.anchors = {{300, 100}};
    track.raise_road_from_anchors();
    for (std::size_t piece = 0; piece < track.road.size(); ++piece) {
        ASSERT_EQ(track.road[piece].size(), 3u);
        if (piece > 0) {
            // Neighbouring pieces share a point, and a difference would show as a step in the
            // road.
            EXPECT_DOUBLE_EQ(track.road[piece].front(), track.road[piece - 1].back());
        }
        for (std::size_t i = 1; i < 3; ++i)
            EXPECT_LE(std::abs(track.road[piece][i] - track.road[piece][i - 1]), 60 + 1e-9);
    }
    EXPECT_DOUBLE_EQ(track.road[0][0], 400);
    EXPECT_DOUBLE_EQ(track.road[0][1], 340);   // steeply up, as far as one part may go
    EXPECT_GT(track.road.back().back(), 340);  // and down again towards its start height
    EXPECT_LE(track.road.back().back(), 400);
}

TEST(RideTrack, SurvivesBeingWrittenAndRead) {
    RideTrack track = small_track();
    track.anchors = {{500, 380}};
    track.obstacles = {{{600, 430, 0, "start"}, ""}, {{700, 390, 16, "grib_samokat"}, "blue"}};
    track.numbers = {{650, 300, 0, "number_1"}};
    // A tree with a depth and one bird, so that the nested list makes the journey too.
    track.trees = {{{500, 390, 0, "tree_2"}, 2, {{{480, 300}, 0, "pigeon", true}}}};
    std::string problem;
    // Goes through text alone, without a file.
    const auto read = read_track(write_track(track), problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->road, track.road);
    EXPECT_EQ(read->obstacles[1].skin, "blue");
    EXPECT_EQ(read->trees[0].depth_modifier, 2);
    ASSERT_EQ(read->trees[0].birds.size(), 1u);
    EXPECT_EQ(read->trees[0].birds[0].skin, "pigeon");
    EXPECT_TRUE(read->trees[0].birds[0].faces_away);
    EXPECT_EQ(read->anchors.size(), 1u);
}

TEST(RideTrack, RefusesWhatIsNoTrackAndSkipsShortEntries) {
    std::string problem;
    EXPECT_FALSE(read_track("not json", problem));
    EXPECT_FALSE(read_track("[1, 2]", problem));
    EXPECT_FALSE(read_track(R"({"road_x": 200, "road_y": 400})", problem));
    // Several members are missing from the last text, and obstacle_pos must be among those named.
    EXPECT_NE(problem.find("obstacle_pos"), std::string::npos);
    // The first obstacle has three values and no type, so it is dropped while the second is kept.
    // The optional ends may be absent: no skin, no birds, and no creatures_pos or anchor_pos at
    // all.
    const auto track = read_track(R"({"road_x": 200, "road_y": 400, "max_road_parts": 1, "road_pos": [[400, 400]],
        "obstacle_pos": [[300, 430, 0], [320, 430, 0, "finish"]], "numbers_pos": [], "signs_pos": [],
        "trees_pos": [[300, 390, 0, "bush_1"]]})",
                                  problem);
    ASSERT_TRUE(track) << problem;
    ASSERT_EQ(track->obstacles.size(), 1u);
    EXPECT_EQ(track->obstacles[0].skin, "");
    EXPECT_TRUE(track->trees[0].birds.empty());
    EXPECT_TRUE(track->creatures.empty());
}

TEST(RideTrack, RefusesAMemberOfTheWrongShapeAsIfItWereMissing) {
    // Sound pieces that the cases share, so that in each case one member alone has the wrong shape
    // and the blame can fall on nothing else. The optional creatures_pos and anchor_pos may be
    // left out, but not be of another kind.
    const std::string road = R"("road_x": 200, "road_y": 400, "max_road_parts": 1, "road_pos": [[400, 400]])";
    const std::string lists = R"("obstacle_pos": [], "numbers_pos": [], "signs_pos": [])";
    const struct {
        std::string members;
        std::string_view blamed;
    } cases[] = {
        {R"("road_x": "200", "road_y": 400, "max_road_parts": 1, "road_pos": [[400, 400]], )" + lists +
             R"(, "trees_pos": [])",
         "road_x"},
        {R"("road_x": 200, "road_y": 400, "max_road_parts": 1, "road_pos": [400, 400], )" + lists +
             R"(, "trees_pos": [])",
         "road_pos"},
        {R"("road_x": 200, "road_y": 400, "max_road_parts": 1, "road_pos": [[400, null]], )" + lists +
             R"(, "trees_pos": [])",
         "road_pos"},
        {road + ", " + lists + R"(, "trees_pos": {"bush_1": [300, 390]})", "trees_pos"},
        {road + ", " + lists + R"(, "trees_pos": [7])", "trees_pos"},
        {road + ", " + lists + R"(, "trees_pos": [], "creatures_pos": "bear_samokat")", "creatures_pos"},
        {road + ", " + lists + R"(, "trees_pos": [], "anchor_pos": 3)", "anchor_pos"},
    };
    for (const auto& [members, blamed] : cases) {
        std::string problem;
        EXPECT_FALSE(read_track("{" + members + "}", problem)) << members;
        EXPECT_NE(problem.find(blamed), std::string::npos) << problem;
    }
    std::string problem;
    const std::string riding = "{" + road + ", " + lists + R"(, "trees_pos": []})";
    // The same text without anchors is enough for riding and too little for editing.
    EXPECT_TRUE(read_track(riding, problem, TrackUse::riding)) << problem;
    EXPECT_FALSE(read_track(riding, problem, TrackUse::editing)) << "the editor needs the anchors";
}

// A file of a huge crowd is refused before anything is made of it.
TEST(RideTrack, HoldsAsManyThingsAsItsLongestRoadCanCarryAndNoMore) {
    const auto track_of = [](int signs, int birds, int pieces) {
        RideTrack track;
        track.road.assign(pieces, {400, 400});
        track.signs.assign(signs, RoadThing{300, 400, 0, "sign_1"});
        // One tree is in every track made here and counts as a thing itself.
        track.trees.push_back({RoadThing{300, 390, 0, "bush_1"}});
        track.trees[0].birds.assign(birds, Bird{});
        return write_track(track);
    };
    const std::string too_many =
        fmt::format("it holds {} things, more than a track's {}", most_things + 1, most_things);
    const struct {
        std::string text;
        std::string problem;  // empty: read
    } cases[] = {
        {track_of(most_things - 1, 0, 1), ""},  // and the tree
        {track_of(most_things, 0, 1), too_many},
        {track_of(most_things - 5, 5, 1), too_many},
        {track_of(0, 0, most_road_pieces), ""},
        {track_of(0, 0, most_road_pieces + 1), fmt::format("its road has more than {} pieces", most_road_pieces)},
    };
    for (const auto& [text, expected] : cases) {
        std::string problem;
        EXPECT_EQ(read_track(text, problem).has_value(), expected.empty()) << expected;
        // This holds for the tracks that are read as well: the problem must then stay empty.
        EXPECT_EQ(problem, expected);
    }
}

TEST(RideTrack, IsSavedWholeOrNotAtAll) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "lvl_1.json";
    // An older file is in the way, and the save must replace its whole content.
    std::ofstream(file) << "old";
    RideTrack track = small_track();
    EXPECT_TRUE(save_track(file, track));
    std::string problem;
    ASSERT_TRUE(load_track(file, problem)) << problem;
    EXPECT_EQ(load_track(file, problem)->road, track.road);
    // The parent folder does not exist, so there is nowhere to write.
    EXPECT_FALSE(save_track(folder.path() / "missing" / "lvl_1.json", track));
    // Just lvl_1.json from the first save may be there, with no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "nothing is left behind by a failed save";
    EXPECT_FALSE(load_track(folder.path() / "none.json", problem));
    EXPECT_FALSE(load_track(folder.path(), problem)) << "a folder is no track";
}

}  // namespace
}  // namespace tt

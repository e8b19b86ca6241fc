#include "baker/tracks/tracks.h"

#include <gtest/gtest.h>

#include "levels/ride/common/track_file.h"

namespace tt::bake {
namespace {

// A short level track: the rider waits at 400, starts at 600, and the finish leaves the view its run-out.
std::string source(const std::string& obstacles, const std::string& anchors = "[[900, 400]]") {
    return R"({
  "max_road_parts": 2, "road_x": 200, "road_y": 400,
  "anchor_pos": )" +
           anchors + R"(,
  "road_pos": 12,
  "obstacle_pos": [
    [600, "start"],
)" + obstacles +
           R"(
    [1400, "finish"]
  ],
  "numbers_pos": [[800, "number_1"]], "signs_pos": [], "trees_pos": [[700, "tree_1", 2]]
})";
}

TEST(TrackBaking, CompletesASourceIntoTheTrackThatTheRideReads) {
    std::string problem;
    const auto track = read_track(complete_track(source("    [900, \"conus\"],"), "lvl_9.track"), problem);
    ASSERT_TRUE(track) << problem;
    EXPECT_EQ(track->road.size(), 12u);
    EXPECT_EQ(track->obstacles[1].type, "conus");
    EXPECT_DOUBLE_EQ(track->obstacles[1].y, 430);
    EXPECT_DOUBLE_EQ(track->numbers[0].y, 300);
    EXPECT_EQ(track->trees[0].depth_modifier, 2);
    EXPECT_EQ(track->anchors.size(), 1u);
}

// The same with a road of ten pieces, which ends 800 after the finish.
std::string shortened(std::string text) {
    const std::string twelve = "\"road_pos\": 12";
    return text.replace(text.find(twelve), twelve.size(), "\"road_pos\": 10");
}

// So many cones that with the start, the finish, the number, the tree and the anchor the track holds one too many.
std::string crowd(int cones) {
    std::string lines;
    for (int cone = 0; cone < cones; ++cone) lines += "    [900, \"conus\"],\n";
    return lines;
}

TEST(TrackBaking, RefusesATrackThatTheRideCannotRideAndSaysWhichLine) {
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {source("    [900, \"petlia_part_1\"],\n    [1000, \"conus\"],"), "lvl_9.track:8: conus at x 1000 stands"},
        {source("    [900, \"conus\"],\n    [1000, \"tramplin_0\"],"), "lvl_9.track:8: tramplin_0 at x 1000 lies too"},
        {source("    [900, \"rock\"],"), "lvl_9.track:7: unknown type rock"},
        {source("    [2550, \"conus\"],"), "lvl_9.track:7: conus at x 2550 lies off the road"},
        {source("", "[[500, 300]]"), "lvl_9.track:6: the road must be level"},
        {shortened(source("")), "lvl_9.track:8: the finish must stand 962"},
        {"{\"road_x\": 200,\n oops}", "lvl_9.track:2: it is not JSON"},
        {source("").replace(source("").find("\"max_road_parts\": 2"), 19, "\"max_road_parts\": 9"),
         "lvl_9.track:2: a road piece has 1 to 6 parts"},
        {source(crowd(most_things - 4)), "lvl_9.track:1: it holds"},
    };
    for (const auto& [text, fault] : cases) {
        try {
            complete_track(text, "lvl_9.track");
            ADD_FAILURE() << "accepted, but should fail with " << fault;
        } catch (const Fault& refused) {
            EXPECT_EQ(std::string(refused.what()).rfind(fault, 0), 0u) << refused.what();
        }
    }
}

}  // namespace
}  // namespace tt::bake

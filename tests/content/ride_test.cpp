/*
 * Compares the baked ride art with the constants the ride is coded to. Picture widths are read
 * from the picture info, animation lengths from a SkeletonPlayer, so a change to either the art or
 * the rules shows up here.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/graphics/image.h"
#include "engine/skeleton/skeleton_player.h"
#include "levels/ride/common/ride_rules.h"
#include "levels/ride/common/track_file.h"

// What the ride's code counts on in its pictures and animations.
namespace tt {
namespace {

const std::filesystem::path ride_assets = std::filesystem::path(TALLYTAIL_ASSETS) / "sd/rm_platformer_assets";

// Returns the stored rectangle, not the full size, so transparent borders do not count. A missing
// picture is reported and gives an empty rectangle, whose width of 0 then fails the caller's check
// as well.
Rect opaque_part(const std::string& picture) {
    const auto info = read_picture_info(ride_assets / picture);
    EXPECT_TRUE(info) << picture;
    return info ? info->stored : Rect{};
}

// Also serves as a check that the animation exists, since a failed set_animation is reported with
// the skeleton and the name.
int frames_of(const std::filesystem::path& skeleton, const std::string& animation) {
    SkeletonPlayer player(load_skeleton(skeleton).data);
    EXPECT_TRUE(player.set_animation(animation)) << skeleton << " " << animation;
    return player.frame_count();
}

TEST(RideArt, TheRoadAndTheBarAreAsWideAsTheRideMeasures) {
    const auto road = read_picture_info(ride_assets / "road/road.png");
    ASSERT_TRUE(road);
    EXPECT_DOUBLE_EQ(road->size.x, road_piece_width);
    // The size alone could be right while a transparent edge left a gap, so the painted width is
    // measured too.
    EXPECT_NEAR(opaque_part("road/road.png").width(), road_piece_width, 0.5) << "a seam between pieces";
    EXPECT_NEAR(opaque_part("ui/scale.png").width(), 400, 1);
    for (int i = 1; i <= 2; ++i)
        EXPECT_GE(opaque_part(fmt::format("background/bg_2_hills_pattern_{}.png", i)).width(), 1024 - 0.5);
    for (int i = 1; i <= 4; ++i)
        EXPECT_GE(opaque_part(fmt::format("background/bg_1_mountains_{}.png", i)).width(), 512 - 0.5);
}

TEST(RideArt, TheStuntsLastAsLongAsTheRideCarriesHer) {
    const std::filesystem::path squirrel = std::filesystem::path(TALLYTAIL_ASSETS) / "sd/mg_6_assets/belka2.json";
    // The empty suffix tests samokat_4 and the other one samokat_4_vagonetka. She and her vehicle
    // are separate skeletons, held to the same frame counts so that they end a stunt together.
    for (const std::string cart : {"", "_vagonetka"}) {
        EXPECT_EQ(frames_of(squirrel, "samokat_4" + cart), ride_rules::loop_frames);
        EXPECT_EQ(frames_of(squirrel, "samokat_7" + cart), ride_rules::ramp_frames);
        EXPECT_EQ(frames_of(squirrel, "samokat_8" + cart), ride_rules::ramp_frames);
    }
    for (const std::string transport : {"samokat", "skate"}) {
        const auto file = ride_assets / ("transport/" + transport + ".json");
        EXPECT_EQ(frames_of(file, "samokat_4"), ride_rules::loop_frames);
        EXPECT_EQ(frames_of(file, "samokat_7"), ride_rules::ramp_frames);
    }
    for (const std::string layer : {"back", "front"}) {
        const auto file = ride_assets / ("transport/vagonetka_" + layer + ".json");
        EXPECT_EQ(frames_of(file, "samokat_4_vagonetka"), ride_rules::loop_frames);
        EXPECT_EQ(frames_of(file, "samokat_8_vagonetka"), ride_rules::ramp_frames);
    }
}

TEST(RideArt, TheAnimalsLiveLongEnoughToCallOut) {
    // Frames count from 0, so a frame numbered 89 exists only if there are at least 90.
    EXPECT_GT(frames_of(ride_assets / "creatures/bear_samokat.json", "idle"), 89);
    EXPECT_GT(frames_of(ride_assets / "creatures/bobri_samokat.json", "idle"), 155);
    // The length of these two does not matter; the calls only make sure that the animations are
    // there.
    frames_of(ride_assets / "obstacles/conus.json", "idle_2");
    frames_of(ride_assets / "creatures/bird.json", "action_pigeon");
}

}  // namespace
}  // namespace tt

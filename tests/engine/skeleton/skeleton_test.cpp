/*
 * Plays one small hand-built skeleton and checks timing, events, poses and what is drawn. puppet()
 * builds the data, a SkeletonPlayer advances it, and the helpers read back the hand's place in the
 * room or a list of parts. The hand hangs from the arm, so its place shows the effect of both
 * bones. The last tests save the same skeleton, load it again, and damage the saved text piece by
 * piece to see that loading refuses it.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/skeleton/skeleton_player.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int arm = 1;
constexpr int hand = 2;

// An arm 10 to the right of the root, with a hand 20 further that wears a glove in winter.
std::shared_ptr<SkeletonData> puppet() {
    SkeletonData data{.atlas = "puppet.atlas.png", .size = {80, 60}, .origin = {40, 50}, .skins = {"summer", "winter"}};
    data.bones = {{"root"}, {"arm", 0, {}, 0}, {"hand", arm, {}, 1}};
    data.bones[arm].rest[Channel::x] = 10;
    data.bones[hand].rest[Channel::x] = 20;
    data.pieces = {{arm, {0, -2, 20, 2}, {0, 0, 0.5, 1}, SkeletonData::every_skin, {{0.5, 0}, {1, 0.75}, {0, 1}}},
                   {hand, {-3, -3, 3, 3}, {0.5, 0, 1, 1}, 0b10}};
    // Keyed values replace the rest value instead of adding to it: in "reach" the arm moves to x
    // 50, not 60, which puts the hand at 70. Two keys at frame 3 of "wave" make a jump.
    data.animations = {
        {"lower",
         10,
         {{arm, Channel::angle, {{0, 0}, {10, 90}}}},
         {{"start", 0}, {"middle", 5}, {"end", 10}},
         TouchBox{{-1, -1, 1, 1}, hand}},
        {"reach", 4, {{arm, Channel::x, {{0, 50}}}, {hand, Channel::y, {{0, 8}}}}},
        {"wave", 6, {{hand, Channel::y, {{0, 0}, {3, 0}, {3, -6}}}}},
    };
    return std::make_shared<SkeletonData>(data);
}

Vec2 hand_of(const SkeletonPlayer& player) { return player.bone_in_room("hand", {})->position; }

std::vector<SkeletonPart> parts_of(const SkeletonPlayer& player) {
    std::vector<SkeletonPart> parts;
    player.for_each_part([&](const SkeletonPart& part) { parts.push_back(part); });
    return parts;
}

TEST(Skeleton, EndsEachLapAndTellsEachEventOnceAtAnySpeed) {
    const struct {
        double speed;
        int steps;
        std::string told;
    } cases[] = {
        {1, 11, "start middle end | start "},
        {0.1, 100, "start middle end | "},
        {4, 5, "start middle end | start middle end | "},
        {-1, 11, "start | end middle start | "},
        {0, 30, ""},
    };
    for (const auto& [speed, steps, expected] : cases) {
        SkeletonPlayer player(puppet());
        std::string told;
        for (int i = 0; i < steps; ++i) {
            const SkeletonPlayer::Step step = player.advance(speed);
            for (const std::string& event : step.events) told += event + " ";
            if (step.lap_ended) told += "| ";
        }
        EXPECT_EQ(told, expected) << "at speed " << speed;
    }
}

TEST(Skeleton, KeepsTheLastPoseWhileTheLapEndIsHandled) {
    SkeletonPlayer player(puppet());
    // Counts back from the end to frame 9, so one step reaches the end. The events passed over are
    // not told.
    player.set_frame(-1);
    const SkeletonPlayer::Step step = player.advance();
    EXPECT_TRUE(step.lap_ended);
    EXPECT_THAT(step.events, ElementsAre("end"));
    EXPECT_EQ(player.frame(), 0);
    // frame() already says 0, but the arm still hangs at 90 degrees, which puts the hand 20 below
    // (10, 0). finish_lap lets the pose follow.
    EXPECT_EQ(hand_of(player), (Vec2{10, 20}));
    player.finish_lap();
    EXPECT_EQ(hand_of(player), (Vec2{30, 0}));
}

TEST(Skeleton, UnknownNamesChangeNothingAndKnownOnesRestart) {
    SkeletonPlayer player(puppet());
    player.advance(2.5);
    EXPECT_FALSE(player.set_animation("fly"));
    EXPECT_FALSE(player.set_skin("spring"));
    EXPECT_FALSE(player.bone("tail"));
    EXPECT_EQ(player.animation(), "lower");
    EXPECT_EQ(player.skin(), "summer");
    EXPECT_EQ(player.frame(), 2.5);
    EXPECT_TRUE(player.set_animation("lower"));
    EXPECT_EQ(player.frame(), 0);
}

TEST(Skeleton, WithoutDataItStillEndsLaps) {
    SkeletonPlayer player;
    EXPECT_FALSE(player.set_animation("idle"));
    // Code that waits for the end of an animation must not wait forever when there is nothing to
    // play.
    EXPECT_TRUE(player.advance().lap_ended);
    EXPECT_FALSE(player.advance(0).lap_ended);
    EXPECT_FALSE(player.touch_box({}));
    EXPECT_THAT(parts_of(player), IsEmpty());
}

TEST(Skeleton, BonesAndTheTouchBoxFollowPoseAndPlacement) {
    SkeletonPlayer player(puppet());
    player.set_animation("reach");
    // bone() gives y pointing up, relative to the parent; in the room the same hand is at y 8,
    // below the arm.
    EXPECT_EQ(player.bone("hand")->position, (Vec2{20, -8}));
    EXPECT_FALSE(player.touch_box({}));

    player.set_animation("lower");
    player.advance(10);
    const Placement placement{{100, 200}, {2, 2}, 90};
    const Placement in_room = *player.bone_in_room("hand", placement);
    // The hand is at (10, 20) in the skeleton. Scaling gives (20, 40), turning by 90 gives (40,
    // -20), and adding (100, 200) gives (140, 180). The placement turns against the arm's own 90
    // degrees, so the angles cancel out.
    EXPECT_EQ(in_room.position, (Vec2{140, 180}));
    EXPECT_EQ(in_room.scale, uniform(2));
    EXPECT_NEAR(in_room.angle, 0, tolerance);
    EXPECT_EQ(Rect::enclosing(*player.touch_box(placement)), Rect::around({140, 180}, {4, 4}));
}

TEST(Skeleton, AnOverrideHoldsOnlyWhatItChanged) {
    SkeletonPlayer player(puppet());
    BoneState state = *player.bone("arm");
    state.position = {5, 7};
    player.override_bone("arm", state);
    player.advance(10);
    // The override's y of 7 points up, so the arm sits at (5, -7); its angle still comes from the
    // animation and drops the hand by 20 to y 13.
    EXPECT_EQ(hand_of(player), (Vec2{5, 13}));
    player.release_bone("arm");
    EXPECT_EQ(hand_of(player), (Vec2{10, 20}));
}

TEST(Skeleton, TheSecondTrackTakesOverOnlyWhatItMoves) {
    SkeletonPlayer player(puppet());
    player.set_animation("reach");
    player.set_animation("wave", 1);
    player.advance(2.9);
    // "wave" keys the hand's y, so the 8 from "reach" is gone there, but the arm's x stays.
    EXPECT_EQ(hand_of(player), (Vec2{70, 0}));
    player.advance(0.1);
    EXPECT_EQ(hand_of(player), (Vec2{70, -6}));
    player.clear_track(1);
    EXPECT_EQ(hand_of(player), (Vec2{70, 8}));
}

TEST(Skeleton, MixesOnlyTheGivenPair) {
    SkeletonPlayer player(puppet());
    player.set_mix("reach", "wave", 4);
    player.set_animation("reach");
    EXPECT_EQ(hand_of(player), (Vec2{70, 8}));
    player.set_animation("wave");
    player.advance(1);
    // One of four frames is a quarter: the arm's x goes from 50 towards its rest of 10 and reaches
    // 40, so the hand is at 60, and y goes from 8 to 6.
    EXPECT_EQ(hand_of(player), (Vec2{60, 6}));
    player.advance(3);
    EXPECT_EQ(hand_of(player), (Vec2{30, -6}));
}

TEST(Skeleton, DrawsItsSkinWithTintsAndAttachments) {
    SkeletonPlayer player(puppet());
    EXPECT_EQ(parts_of(player).size(), 1);
    player.set_skin("winter");
    player.set_slot_tint("arm", {255, 64, 0}, 0.5);
    std::vector<SkeletonPart> parts = parts_of(player);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(Rect::enclosing(parts[1].corners), (Rect{27, -3, 33, 3}));
    // The tint was given to the arm, and the hand below inherits it, as it does the hiding further
    // down.
    EXPECT_EQ(parts[1].tint, (Colour{255, 64, 0}));
    EXPECT_EQ(parts[1].alpha, 0.5);

    player.set_attachment("arm", Attachment{.picture = 7, .area = {-5, -5, 5, 5}});
    parts = parts_of(player);
    ASSERT_EQ(parts.size(), 2);
    ASSERT_TRUE(parts[0].attachment);
    EXPECT_EQ(parts[0].attachment->picture, 7);
    EXPECT_EQ(Rect::enclosing(parts[0].corners), (Rect{5, -5, 15, 5}));

    player.set_slot_visible("arm", false);
    EXPECT_THAT(parts_of(player), IsEmpty());
}

class SkeletonFile : public testing::Test {
protected:
    SkeletonFile() {
        EXPECT_TRUE(save_skeleton(file, *puppet()));
        // The saved skeleton is a single line, so this reads all of it.
        std::getline(std::ifstream(file), text);
    }

    LoadedSkeleton load(const std::string& contents) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is loaded.
        std::ofstream(file) << contents;
        return load_skeleton(file);
    }

    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "puppet.json";
    std::string text;
};

TEST_F(SkeletonFile, PlaysAsItWasSaved) {
    SkeletonPlayer player(load_skeleton(file).data);
    ASSERT_TRUE(player.data());
    EXPECT_EQ(player.data()->atlas, folder.path() / "puppet.atlas.png");
    EXPECT_EQ(player.data()->origin, (Vec2{40, 50}));
    EXPECT_THAT(player.advance(10).events, ElementsAre("start", "middle", "end"));
    EXPECT_EQ(Rect::enclosing(*player.touch_box({})).centre(), (Vec2{10, 20}));
    EXPECT_EQ(parts_of(player).size(), 1);
    EXPECT_THAT(player.data()->pieces[0].outline, ElementsAre(Vec2{0.5, 0}, Vec2{1, 0.75}, Vec2{0, 1}));
    EXPECT_THAT(player.data()->pieces[1].outline, IsEmpty());
}

TEST_F(SkeletonFile, DamageGivesAnErrorThatNamesTheFile) {
    // Key lists hold pairs of frame and value in thousandths, so "0 0 10 90000" is 0 at frame 0
    // and 90 at frame 10. The rows break bone references, order, range and the pairing of numbers;
    // the outlines end up with two points or with half a point.
    const std::pair<std::string, std::string> damages[] = {
        {text, ""},
        {text, "[1, 2]"},
        {text, text.substr(0, text.size() / 2)},
        {R"("skeleton":2)", R"("skeleton":1)"},
        {"puppet.atlas.png", "../secret.png"},
        {R"(["arm",0,)", R"(["arm",1,)"},
        {R"("frames":10)", R"("frames":0)"},
        {R"([1,2,"0 0 10 90000"])", R"([3,2,"0 0 10 90000"])"},
        {R"([1,2,"0 0 10 90000"])", R"([1,11,"0 0 10 90000"])"},
        {R"([1,2,"0 0 10 90000"])", R"([1,2,"20 0 10 90000"])"},
        {R"([1,2,"0 0 10 90000"])", R"([1,2,"0 0 10 99999999999"])"},
        {R"([1,2,"0 0 10 90000"])", R"([1,2,"0 0 10"])"},
        {"[-1,-1,1,1,2]", "[-1,-1,1,1,9]"},
        {"[2,2,-3,", "[5,2,-3,"},
        {"[0.5,0,1,0.75,0,1]", "[0.5,0,1,0.75]"},
        {"[0.5,0,1,0.75,0,1]", "[0.5,0,1,0.75,0]"},
    };
    for (const auto& [sound, damaged] : damages) {
        const std::size_t at = text.find(sound);
        // A piece that is not found leaves nothing to damage, so this table must keep up with the
        // saved format.
        ASSERT_NE(at, text.npos) << sound;
        const LoadedSkeleton loaded = load(std::string(text).replace(at, sound.size(), damaged));
        EXPECT_FALSE(loaded.data) << damaged;
        EXPECT_THAT(loaded.error, testing::HasSubstr("puppet.json"));
    }
    EXPECT_FALSE(load_skeleton(folder.path() / "missing.json").data);
    EXPECT_FALSE(load_skeleton(folder.path()).data);
}

}  // namespace
}  // namespace tt

/*
 * Plays the roads room through a simulated player and judges it by what can be observed: which
 * roads accept touches, which voices and sounds were heard and which analytics events were sent.
 * One test follows the hint hands to the end of the level; the other taps by hand to show that a
 * refused tap leaves the same step waiting. Both pick out a road by its length.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "levels/counting/roads/road_pieces.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

// Builds the whole event, so a match is exact: long_route_1 with right_tap gives
// {"level_6_route":{"long_route_1":"right_tap"}}.
std::string step(const std::string& word, const char* result) {
    return R"({"level_6_route":{")" + word + R"(":")" + result + R"("}})";
}

bool roads_are_open(const Player& player) {
    const auto road = player.game().find<RoadButton>();
    return road && road->touch_enabled;
}

Ref<RoadButton> road(const Player& player, bool long_one) {
    for (const Ref<RoadButton>& road : player.game().all<RoadButton>()) {
        if (road->is_long == long_one) return road;
    }
    // Empty when no such road exists, so callers assert the result before they read through it.
    return {};
}

TEST(Roads, AreWalkedToTheEndByTappingWhereTheHandsPoint) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::roads, {}, {.sound = sound, .options = {.seed = sound ? 11u : 12u}});
        const auto heard = [&](const std::string& voice) {
            return std::ranges::count(player.seen("voice"), voice) > 0;
        };
        ASSERT_TRUE(player.follow_hints_until([&] { return heard("cg_1_cones_6"); }));

        // The way home is always laid alike: she stands on the right, and the upper road is the short one.
        EXPECT_EQ(player.game().find<RoadWalker>()->position, (Vec2{855, 350}));
        ASSERT_TRUE(road(player, false));
        EXPECT_TRUE(road(player, false)->top);
        EXPECT_TRUE(road(player, false)->is_asked_for);

        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));
        EXPECT_THAT(player.analytics("counts_all_session"),
                    testing::IsSupersetOf({step("long_route_1", "right_tap"), step("short_route_2", "right_tap"),
                                           step("long_route_3", "right_tap"), step("long_route_4", "right_tap"),
                                           step("short_route_5", "right_tap")}));
        EXPECT_THAT(player.seen("sound"), Not(Contains("btn_fail")));
        auto voices = player.seen("voice");
        // Keeps the first six lines; a shorter list is padded with empty strings and fails the
        // match instead of being read past its end.
        voices.resize(6);
        EXPECT_THAT(voices, ElementsAre("cg_1_cones_1", "cg_1_cones_2", "cg_1_cones_3", "cg_1_cones_4",
                                        StartsWith("gc_inspiration_"), "cg_1_cones_5"));
    }
}

// A wrong road, or a press that slides off the right one, changes nothing but the picture.
TEST(Roads, AWrongRoadIsRefusedAndAPressSlidOffIsNoTap) {
    Player player(Room::roads, {}, {.sound = false});
    ASSERT_TRUE(player.wait_until([&] { return roads_are_open(player); }));
    const Ref<RoadButton> long_road = road(player, true);
    const Ref<RoadButton> short_road = road(player, false);
    ASSERT_TRUE(long_road && short_road);
    player.forget_events();

    player.tap(*short_road);
    // The release at y -50 lies off the road, so this press must leave no event of its own.
    player.drag({long_road->position, {long_road->position.x, -50}}, 40);
    player.wait(10);
    EXPECT_TRUE(roads_are_open(player));
    // The number counts steps, not taps: after this failure the right tap below still reports as
    // 1.
    EXPECT_THAT(player.analytics("counts_all_session"), ElementsAre(step("short_route_1", "fail_tap")));
    EXPECT_THAT(player.seen("sound"), ElementsAre("btn_fail"));

    player.tap(*long_road);
    player.wait(2);
    EXPECT_FALSE(roads_are_open(player));
    EXPECT_EQ(player.analytics("counts_all_session").back(), step("long_route_1", "right_tap"));
}

}  // namespace
}  // namespace tt

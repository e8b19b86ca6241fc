#include <algorithm>

#include <gmock/gmock.h>

#include "core/sound/effects.h"
#include "levels/counting/roads/road_pieces.h"
#include "scene/home_button.h"
#include "shell/level_end/ceremony.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Kind = RouteRoad::Kind;

std::string step(const std::string& word, const char* result) {
    return R"({"level_6_route":{")" + word + R"(":")" + result + R"("}})";
}

std::string shown(int room_start) { return R"({"level_6_route":"show_route_)" + std::to_string(room_start) + R"("})"; }

Ref<RouteRoad> road(const Player& player, Kind kind) {
    for (const Ref<RouteRoad>& road : player.game().all<RouteRoad>()) {
        if (road->kind == kind) return road;
    }
    return {};
}

Ref<RouteRoad> blinking_road(const Player& player) {
    for (const Ref<RouteRoad>& road : player.game().all<RouteRoad>()) {
        if (road->blinking) return road;
    }
    return {};
}

bool in_the_level(const Player& player) { return player.room() == Room::roads_2 || player.room() == Room::roads_3; }

TEST(ThreeRoomRoad, IsPlayedThroughBothRoomsByTappingTheBlinkingRoad) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::roads_2, {}, {.sound = sound, .options = {.seed = sound ? 3u : 4u}});
        bool ceremony_seen = false;
        while (in_the_level(player)) {
            ASSERT_TRUE(player.wait_until([&] { return !in_the_level(player) || blinking_road(player); }));
            ceremony_seen = ceremony_seen || player.game().exists<NutCeremony>();
            if (const Ref<RouteRoad> road = blinking_road(player)) player.tap(road->position);
            player.wait(2);
            ceremony_seen = ceremony_seen || player.game().exists<NutCeremony>();
            if (player.room() == Room::roads_3 && !blinking_road(player) &&
                !road(player, Kind::long_road)->touch_enabled) {
                ASSERT_TRUE(player.wait_until([&] { return player.game().exists<NutCeremony>(); }));
                ceremony_seen = true;
                ASSERT_TRUE(player.wait_until([&] { return !in_the_level(player); }));
            }
        }
        EXPECT_TRUE(ceremony_seen);
        EXPECT_THAT(player.seen("room"), testing::IsSupersetOf({"rm_mg_6_2", "rm_mg_6_3"}));
        // The counts of right taps and of rooms run on from the first room into the second.
        EXPECT_THAT(
            player.analytics("counts_all_session"),
            testing::IsSupersetOf({shown(1), step("short_route_1", "right_tap"), step("long_route_1", "right_tap"),
                                   step("short_route_2", "right_tap"), shown(2), step("long_route_2", "right_tap"),
                                   step("short_route_3", "right_tap"), step("short_route_4", "right_tap")}));
        EXPECT_THAT(player.seen("sound"), Not(Contains("btn_fail")));
    }
}

// A wrong road is refused and named by the road asked for; in the second room the short road is right twice running.
TEST(ThreeRoomRoad, AWrongRoadIsRefusedAndTheShortRoadIsAskedForTwiceAtHome) {
    Player player(Room::roads_3, {}, {.sound = false});
    ASSERT_TRUE(player.wait_until([&] { return static_cast<bool>(road(player, Kind::long_road)); }));
    const Ref<RouteRoad> long_road = road(player, Kind::long_road);
    const Ref<RouteRoad> short_road = road(player, Kind::short_road);
    player.wait(10);
    player.forget_events();

    player.tap(short_road->position);
    player.wait(2);
    EXPECT_THAT(player.analytics("counts_all_session"), ElementsAre(step("long_route_1", "fail_tap")));
    EXPECT_THAT(player.seen("sound"), ElementsAre("btn_fail"));

    player.tap(long_road->position);
    player.tap(short_road->position);
    player.tap(short_road->position);
    player.wait(2);
    EXPECT_THAT(player.analytics("counts_all_session"),
                ElementsAre(step("long_route_1", "fail_tap"), step("long_route_1", "right_tap"),
                            step("short_route_1", "right_tap"), step("short_route_2", "right_tap")));
    EXPECT_FALSE(long_road->touch_enabled || short_road->touch_enabled);
}

// The long road of the second room is taken only by its stretch below the basket, not by its bends near the house.
TEST(ThreeRoomRoad, TheLongRoadAtHomeIsTakenOnlyInsideItsOwnBox) {
    Player player(Room::roads_3, {}, {.sound = false});
    ASSERT_TRUE(player.wait_until([&] { return static_cast<bool>(road(player, Kind::long_road)); }));
    const Ref<RouteRoad> long_road = road(player, Kind::long_road);
    EXPECT_TRUE(long_road->is_hit({560, 440}));
    EXPECT_FALSE(long_road->is_hit({192, 262}));  // its end by the house, above the box
    EXPECT_FALSE(long_road->is_hit({950, 340}));  // its bend beyond the box's right edge
    EXPECT_TRUE(road(player, Kind::short_road)->is_hit({470, 225}));
    EXPECT_FALSE(road(player, Kind::short_road)->is_hit({800, 225}));  // near her, past the box
}

// Going on keeps the meadow's sound; leaving for the menu stops it, as the level has gone, with "to_map" and no time
// spent. Left to play on, it would sound over every room after.
TEST(ThreeRoomRoad, ItsSoundGoesOnIntoTheSecondRoomAndStopsWhenTheLevelIsLeft) {
    for (const bool from_the_second : {true, false}) {
        SCOPED_TRACE(from_the_second);
        Player player(Room::roads_2);
        player.wait(5);
        ASSERT_TRUE(effect_is_playing(player.game(), Streamed::sunny_meadow));
        while (from_the_second && player.room() == Room::roads_2) {
            ASSERT_TRUE(player.wait_until([&] { return player.room() != Room::roads_2 || blinking_road(player); }));
            if (const Ref<RouteRoad> road = blinking_road(player)) player.tap(road->position);
            player.wait(2);
        }
        player.wait(seconds(3));  // till the leaves have cleared
        EXPECT_EQ(player.room(), from_the_second ? Room::roads_3 : Room::roads_2);
        EXPECT_TRUE(effect_is_playing(player.game(), Streamed::sunny_meadow));
        player.forget_events();

        player.tap(*player.game().find<HomeButton>());
        ASSERT_TRUE(player.wait_until([&] { return !in_the_level(player); }));
        player.wait(30);
        EXPECT_FALSE(effect_is_playing(player.game(), Streamed::sunny_meadow));
        const auto reports = player.analytics("counts_all_session");
        EXPECT_THAT(reports, Contains(R"({"level_6_route":"to_map"})"));
        EXPECT_THAT(reports, Not(Contains(testing::HasSubstr("spend_time"))));
    }
}

// Her looped steps belong to the level's sounds, which end with the level even when the first room is left halfway
// down the road.
TEST(ThreeRoomRoad, LeavingWhileSheWalksSilencesHerSteps) {
    Player player(Room::roads_2);
    ASSERT_TRUE(player.wait_until([&] { return static_cast<bool>(road(player, Kind::long_road)); }));
    player.wait(10);
    for (const Kind kind : {Kind::short_road, Kind::long_road, Kind::short_road})
        player.tap(road(player, kind)->position);
    ASSERT_TRUE(player.wait_until([&] { return player.game().find<RoadWalker>()->on_path(); }));
    player.wait(5);
    ASSERT_TRUE(effect_is_playing(player.game(), Sound::squirrel_walks));

    player.tap(*player.game().find<HomeButton>());
    ASSERT_TRUE(player.wait_until([&] { return !in_the_level(player); }));
    player.wait(30);
    EXPECT_FALSE(effect_is_playing(player.game(), Sound::squirrel_walks));
}

}  // namespace
}  // namespace tt

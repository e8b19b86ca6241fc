/*
 * Plays the picking levels with berries, nuts and apples, where two plants carry different amounts
 * and the player is asked for one of them. One routine plays both rounds by following the hints,
 * and it serves the tapping and the dragging variant of all three rooms. Each round begins when
 * the fruit accepts touches and ends when no fruit is left. Further tests make wrong, early and
 * missed moves and compare the reports. The last two check the pop and sway motions frame by
 * frame, without a room.
 */
#include <gmock/gmock.h>

#include "levels/counting/common/harvest.h"
#include "levels/counting/common/number_figure.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* drag_mode = R"({"mg_drag_fruits": 1})";

// Looks only at the one fruit that `find` returns, and is false while there is none.
bool fruit_is_open(const Player& player) {
    const auto fruit = player.game().find<Fruit>();
    return fruit && fruit->touch_enabled;
}

// The two numbers say how much hangs on their side, and never the same.
void expect_true_numbers(const Player& player) {
    std::array<int, 2> hanging{};
    player.game().each<Fruit>([&](Fruit& fruit) {
        // The comparison serves as the index: 0 for the left half up to and including 512, 1 for
        // the right. The numbers are compared afterwards, once the fruits of both sides are
        // counted.
        ++hanging[fruit.position.x > 512];
        EXPECT_TRUE(fruit.plant->covers(fruit.position));
    });
    player.game().each<NumberFigure>(
        [&](NumberFigure& number) { EXPECT_EQ(number.value(), hanging[number.position.x > 512]); });
    EXPECT_NE(hanging[0], hanging[1]);
}

// `name` ends up in the name of the test, and `voices` is the start of the level's spoken lines,
// to which a digit is added.
struct Level {
    std::string name;
    Room room;
    std::string voices;
};

class MoreOrFewerLevel : public testing::TestWithParam<Level> {};

void play_by_hints(Player& player) {
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(player.wait_until([&] { return fruit_is_open(player); }));
        expect_true_numbers(player);
        // The round is over only when both plants are empty, so the hints have to lead to one side
        // after the other.
        ASSERT_TRUE(player.follow_hints_until([&] { return !player.game().exists<Fruit>(); }));
    }
    ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(3) + 1));
}

TEST_P(MoreOrFewerLevel, IsFinishedByTappingWhereTheHintsPoint) {
    for (const bool sound : {true, false}) {
        Player player(GetParam().room, {}, {.sound = sound, .options = {.seed = sound ? 1u : 2u}});
        ASSERT_NO_FATAL_FAILURE(play_by_hints(player));

        const std::string line = GetParam().voices;
        auto voices = player.seen("voice");
        // Keeps the first eight lines, enough for the first round, the praise and the second
        // round. With fewer lines the list is padded with empty entries, and the match fails.
        voices.resize(8);
        EXPECT_THAT(voices, ElementsAre(line + "2", line + "3", line + "4", line + "5", StartsWith("gc_inspiration_"),
                                        line + "4", line + "5", line + "6"));
        EXPECT_THAT(player.seen("sound"), Not(Contains("btn_fail")));
    }
}

TEST_P(MoreOrFewerLevel, IsFinishedByDraggingAsTheHintsShow) {
    for (const bool sound : {true, false}) {
        // The remote value switches the room from tapping to dragging, and with it the spoken
        // lines change.
        Player player(GetParam().room, {},
                      {.sound = sound, .remote_values = drag_mode, .options = {.seed = sound ? 3u : 4u}});
        ASSERT_NO_FATAL_FAILURE(play_by_hints(player));

        auto voices = player.seen("voice");
        voices.resize(4);
        EXPECT_THAT(voices, ElementsAre("new_fruits_1", StartsWith("gc_inspiration_"), "new_fruits_1",
                                        GetParam().voices + "6"));
    }
}

INSTANTIATE_TEST_SUITE_P(Counting, MoreOrFewerLevel,
                         testing::Values(Level{"berries", Room::bushes, "cg_1_berry_"},
                                         Level{"nuts", Room::nut_trees, "cg_1_nut_"},
                                         Level{"fruit", Room::apple_trees, "cg_1_fruit_"}),
                         [](const auto& level) { return level.param.name; });

TEST(MoreOrFewer, WrongBushesAreRefusedAndReportedUnderTheRightOnesWord) {
    Player player(Room::bushes);
    const Ref<Instance> one_berry = player.instances("mg_1_bush2").at(0);
    const Ref<Instance> four_berries = player.instances("mg_1_bush1").at(0);
    // This early tap must leave no trace: the report list below has no entry for it.
    player.tap(*four_berries);  // the squirrel is still speaking
    ASSERT_TRUE(player.wait_until([&] { return fruit_is_open(player); }));
    // The number is what still hangs after each tap. The bush with one berry is refused first and
    // 5 remain, the other one gives its 4, a second tap there is refused, and then the last berry
    // goes. The fifth tap finds nothing and adds no report.
    for (const auto& [bush, berries_left] :
         {std::pair{one_berry, 5}, {four_berries, 1}, {four_berries, 1}, {one_berry, 0}, {one_berry, 0}}) {
        player.tap(*bush);
        player.wait(40);
        EXPECT_EQ(player.game().count<Fruit>(), berries_left);
    }

    const auto step = [](const std::string& words) { return R"({"level_1_berries":)" + words + "}"; };
    EXPECT_THAT(player.analytics("counts_all_session"),
                ElementsAre(step(R"("enter")"), step(R"("show_berries_1")"), step(R"({"few_berries_1":"fail_tap"})"),
                            step(R"({"few_berries_1":"right_tap"})"), step(R"({"one_berries_1":"fail_tap"})"),
                            step(R"({"one_berries_1":"right_tap"})")));
}

TEST(MoreOrFewer, WhileTheSecondRoundIsAskedNutsTakeTapsButApplesDoNot) {
    for (const auto& [room, judged] : {std::pair{Room::nut_trees, 1u}, {Room::apple_trees, 0u}}) {
        Player player(room);
        ASSERT_TRUE(player.follow_hints_until([&] { return !player.game().exists<Fruit>(); }));
        ASSERT_TRUE(player.wait_until([&] { return fruit_is_open(player); }));
        // Drops the reports of the first round, so that the size below counts only what the single
        // tap causes: 1 for nuts, 0 for apples.
        player.forget_events();
        player.tap(*player.game().find<Fruit>());
        EXPECT_EQ(player.analytics("counts_all_session").size(), judged);
    }
}

TEST(MoreOrFewer, AMissedBerryGoesBackAndOneLetGoExactlyOnTheBasketsMouthArrives) {
    Player player(Room::bushes, {}, {.remote_values = drag_mode});
    ASSERT_TRUE(player.wait_until([&] { return fruit_is_open(player); }));
    player.wait(15);
    // The reference turns false once the fruit is gone. That is how the test tells a berry that
    // went back from one that arrived.
    const auto berry = player.game().find<Fruit>();

    player.drag({berry->position, {535, 355}});
    player.wait(seconds(1));
    ASSERT_TRUE(berry);
    EXPECT_LT(distance(berry->position, berry->start_position), 4);

    player.drag({berry->position, basket_mouth});
    player.wait(15);
    EXPECT_FALSE(berry);
    // One report for two drags: the miss sends none of its own but is counted in the `2`.
    EXPECT_THAT(player.analytics("count"),
                ElementsAre(R"({"level_1_berries":{"one_berries_1":{"drag+<item1>":"2"}}})"));
    EXPECT_THAT(player.seen("sound"), Contains("fruit_in_basket").Times(6));

    // 10 higher than the miss at the same x, 345 instead of 355, and the berry is reported at the
    // first try.
    player.drag({player.game().find<Fruit>()->position, {535, 345}});
    player.wait(15);
    EXPECT_THAT(player.analytics("count").back(), HasSubstr(R"("few_berries_1":{"drag+<item2>":"1")"));
}

TEST(CountingMotions, APopWobblesForTwelveFramesAndEndsAtRest) {
    PopIn pop(0.35);
    Vec2 scale;
    pop.update(scale);
    EXPECT_LT(distance(scale, {0.5, 0.26}), 0.01);
    // Eleven more updates after the first make twelve, and the scale must still be off its end
    // value. The thirteenth sets it to exactly 0.35.
    for (int frame = 2; frame <= 12; ++frame) pop.update(scale);
    EXPECT_NE(scale, uniform(0.35));
    pop.update(scale);
    EXPECT_EQ(scale, uniform(0.35));
}

TEST(CountingMotions, ASwayLeansEachWayInTurn) {
    Sway sway(1.5);
    // Sampled every 15 frames, so a full swing takes 60: 12 at frame 15, -12 at frame 45 and 12
    // again at frame 75.
    for (const double lean : {12, 0, -12, 0, 12}) {
        for (int frame = 0; frame < 15; ++frame) sway.update();
        EXPECT_NEAR(sway.lean(), lean, tolerance);
    }
}

}  // namespace
}  // namespace tt

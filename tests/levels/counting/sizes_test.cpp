/*
 * Runs one set of tests over two rooms, in each of which a bigger and a smaller piece of fruit are
 * picked in each of two rounds. A Level record holds what differs between the rooms, and the
 * shared helpers wait for the fruit to accept touches, play both rounds by the hints and check how
 * the level closes. The tests cover tapping, dragging as switched on by a remote value, refusal of
 * the smaller piece, and drag hints that return.
 */
#include <gmock/gmock.h>

#include "core/hints/hands.h"
#include "levels/counting/common/harvest.h"
#include "shell/level_end/ceremony.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* drag_mode = R"({"mg_drag_fruits": 1})";

// Filled by position in the list at the end, so a field added or moved here must be added or moved
// in both entries too.
struct Level {
    std::string name;
    Room room;
    std::string level_name;
    std::array<std::string, 5> lines;  // one side, the other, which first, now the other, all picked
    std::string show_word;             // in analytics
    std::string first_word;
    bool second_waits_for_landing;
    // The word names the piece that was due, not the one tapped: a tap on the smaller apple at the
    // start reports big_apple_1 with fail_tap.
    std::vector<std::pair<std::string, std::string>> refused_then_taken;  // word, result
    // Matched as a prefix, so gc_inspiration_ admits whichever praise is spoken.
    std::string last_dragged_line;                                        // or praise
    bool counts_drags;
    bool ends_with_ceremony;
    bool new_kind_each_round;  // else the first pair is of two kinds
};

class SizesLevel : public testing::TestWithParam<Level> {};

bool fruit_is_open(const Player& player) {
    const auto fruit = player.game().find<Fruit>();
    return fruit && fruit->touch_enabled;
}

// Compares the vertical scale; the result is empty when no piece has that size.
Ref<Fruit> fruit_of_size(const Player& player, double scale) {
    for (const Ref<Fruit>& fruit : player.game().all<Fruit>()) {
        if (equal(fruit->scale.y, scale)) return fruit;
    }
    return {};
}

// Plays both rounds as the hands show, and gives the picture of each round's pair while it is loaded.
std::vector<const Sprite*> play_by_hints(Player& player, const Level& level) {
    std::vector<const Sprite*> kinds;
    for (const int round : {1, 2}) {
        SCOPED_TRACE(round);
        // EXPECT rather than ASSERT, since fatal assertions need a function returning void; the
        // size check below returns early by hand, and the caller then finds fewer than two kinds.
        EXPECT_TRUE(player.wait_until([&] { return fruit_is_open(player); }));
        const auto pair = player.game().all<Fruit>();
        if (pair.size() != 2) {
            ADD_FAILURE() << pair.size() << " pieces of fruit";
            return kinds;
        }
        // Mushrooms expect one picture for the pair in both rounds; apples expect two different
        // pictures in round 1 and a shared one in round 2.
        EXPECT_EQ(pair[0]->sprite() == pair[1]->sprite(), level.new_kind_each_round || round == 2);
        kinds.push_back(pair[0]->sprite().get());
        // Both pieces must be gone before the next round, or the wait above could be met by what
        // is left of this pair.
        EXPECT_TRUE(player.follow_hints_until([&] { return !player.game().exists<Fruit>(); }));
    }
    return kinds;
}

void expect_the_end(Player& player, const Level& level) {
    if (!level.ends_with_ceremony) {
        EXPECT_TRUE(player.wait_for(Room::end_of_level, seconds(6)));
        return;
    }
    // The ceremony takes the place of the end room, so leaving the level must lead elsewhere and
    // rm_end_level may not have been seen.
    EXPECT_TRUE(player.wait_until([&] { return player.game().exists<NutCeremony>(); }, seconds(6)));
    EXPECT_TRUE(player.wait_until([&] { return player.room() != level.room; }, seconds(40)));
    EXPECT_THAT(player.seen("room"), testing::Not(testing::Contains("rm_end_level")));
}

TEST_P(SizesLevel, IsFinishedByTappingWhereTheHandsPointBiggerFirst) {
    const Level& level = GetParam();
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(level.room, {}, {.sound = sound, .options = {.seed = sound ? 5u : 6u}});
        if (!sound) {  // the squirrel points only while she is heard, and her silent words still chain
            EXPECT_TRUE(player.wait_until([&] { return fruit_is_open(player); }, seconds(1) + 30));
            EXPECT_FALSE(player.game().exists<TapHand>());
        }
        const auto kinds = play_by_hints(player, level);
        ASSERT_EQ(kinds.size(), 2u);
        if (level.new_kind_each_round) {
            EXPECT_NE(kinds[0], kinds[1]);
        }
        expect_the_end(player, level);

        const auto& lines = level.lines;
        auto voices = player.seen("voice");
        // Round one gives four lines and a praise, round two repeats the two requests and closes
        // with the last line, eight in all; whatever follows is cut off.
        voices.resize(8);
        EXPECT_THAT(voices, ElementsAre(lines[0], lines[1], lines[2], lines[3], StartsWith("gc_inspiration_"), lines[2],
                                        lines[3], lines[4]));
        EXPECT_THAT(player.seen("sound"), testing::Not(testing::Contains("btn_fail")));
        const auto step = [&](const std::string& words) { return "{\"" + level.level_name + "\":" + words + "}"; };
        const auto steps = player.analytics("counts_all_session");
        ASSERT_GE(steps.size(), 3u);
        // For apples the third event is {"level_5_apple":{"big_apple_1":"right_tap"}}.
        EXPECT_THAT(std::vector(steps.begin(), steps.begin() + 3),
                    ElementsAre(step(R"("enter")"), step("\"" + level.show_word + "1\""),
                                step("{\"" + level.first_word + "1\":\"right_tap\"}")));
    }
}

TEST_P(SizesLevel, IsFinishedByDraggingAsTheHandsShow) {
    const Level& level = GetParam();
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(level.room, {},
                      {.sound = sound, .remote_values = drag_mode, .options = {.seed = sound ? 7u : 8u}});
        play_by_hints(player, level);
        expect_the_end(player, level);
        auto voices = player.seen("voice");
        voices.resize(4);
        EXPECT_THAT(voices, ElementsAre("new_fruits_1", StartsWith("gc_inspiration_"), "new_fruits_1",
                                        StartsWith(level.last_dragged_line)));
        // Where drags are counted, two pieces in two rounds give four events.
        EXPECT_EQ(player.analytics("count").size(), level.counts_drags ? 4u : 0u);
    }
}

// The smaller one is refused first. Tapped while the bigger one flies, it is refused only where it waits for that.
TEST_P(SizesLevel, TheSmallerOneIsRefusedUntilItIsDue) {
    const Level& level = GetParam();
    Player player(level.room);
    ASSERT_TRUE(player.wait_until([&] { return fruit_is_open(player); }));
    const Ref<Fruit> bigger = fruit_of_size(player, 0.6);
    const Ref<Fruit> smaller = fruit_of_size(player, 0.4);
    ASSERT_TRUE(bigger && smaller);
    player.forget_events();

    player.tap(smaller->position);
    player.wait(20);
    EXPECT_EQ(player.game().count<Fruit>(), 2);
    player.tap(bigger->position);
    player.wait(5);
    // The next tap is about the flight itself, so the bigger piece has to be in the air at this
    // moment.
    ASSERT_TRUE(bigger->on_path());
    player.tap(smaller->position);
    player.wait(5);
    EXPECT_EQ(smaller->on_path(), !level.second_waits_for_landing);
    // The reference turns empty once its fruit is destroyed, which marks the end of the flight.
    ASSERT_TRUE(player.wait_until([&] { return !bigger; }));
    player.tap(smaller->position);
    player.wait(5);
    EXPECT_TRUE(smaller->on_path());

    std::vector<std::string> expected;
    for (const auto& [word, result] : level.refused_then_taken) {
        expected.push_back("{\"" + level.level_name + "\":{\"" + word + "\":\"" + result + "\"}}");
    }
    auto reported = player.analytics("counts_all_session");
    // Drops reports beyond the expected ones; a shorter list keeps its length, so a missing report
    // fails the match.
    reported.resize(std::min(reported.size(), expected.size()));
    EXPECT_THAT(reported, ElementsAreArray(expected));
}

// A child who only watches is shown the way again and again.
TEST_P(SizesLevel, DragHintsComeBackWhileNothingIsDragged) {
    Player player(GetParam().room, {}, {.sound = false, .remote_values = drag_mode});
    ASSERT_TRUE(player.wait_until([&] { return fruit_is_open(player); }));
    int hints = 0;
    bool shown = false;
    for (int frame = 0; frame < seconds(25); ++frame) {
        player.wait(1);
        const bool now = player.game().exists<DragHand>();
        // Counts appearances, not frames: hidden, shown, shown, hidden, shown adds 2.
        hints += now && !shown;
        shown = now;
    }
    EXPECT_GE(hints, 3);
}

// The mushrooms list four reports, because the tap during the flight is refused as well; the
// apples list three, because that tap already picks the smaller one.
INSTANTIATE_TEST_SUITE_P(
    Counting, SizesLevel,
    testing::Values(Level{"mushrooms",
                          Room::tall_and_short,
                          "level_4_mushrooms",
                          {"cg_1_mushrooms_2", "cg_1_mushrooms_3", "cg_1_mushrooms_4", "cg_1_mushrooms_5",
                           "cg_1_mushrooms_6"},
                          "show_mushrooms_",
                          "tall_mushrooms_",
                          true,
                          {{"tall_mushrooms_1", "fail_tap"},
                           {"tall_mushrooms_1", "right_tap"},
                           {"tall_mushrooms_1", "fail_tap"},
                           {"short_mushrooms_1", "right_tap"}},
                          "gc_inspiration_",
                          true,
                          false,
                          true},
                    Level{"apples",
                          Room::big_and_small,
                          "level_5_apple",
                          {"cg_1_fruit_2_1", "cg_1_fruit_3_1", "cg_1_fruit_4_1", "cg_1_fruit_6_1", "cg_1_fruit_6"},
                          "show_apple_",
                          "big_apple_",
                          false,
                          {{"big_apple_1", "fail_tap"}, {"big_apple_1", "right_tap"}, {"small_apple_1", "right_tap"}},
                          "cg_1_fruit_6",
                          false,
                          true,
                          false}),
    [](const auto& level) { return level.param.name; });

}  // namespace
}  // namespace tt

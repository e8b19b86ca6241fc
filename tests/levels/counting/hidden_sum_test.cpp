/*
 * Plays the level where two numbers are given and their sum has to be found among three hidden
 * ones and dragged to the empty sign. The tests see the room by position: one helper reads the
 * visible number at a point, another uses it to sort the hiding places into the sum and the wrong
 * ones. With that they check a whole run by hints, the counting of wrong drops, the reach of the
 * sign and the sounds of the hiding places. Reading the addends needs a task on screen, so the
 * tests that sort the places first wait a second.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/hints/hands.h"
#include "levels/counting/common/number_figure.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Vec2 goal{805, 205};
constexpr Vec2 hiding_places[] = {{110, 400}, {915, 100}, {960, 370}};

// `words` goes in unquoted, so it must already be JSON: a plain word brings its own quotes, an
// object its braces.
std::string step(const std::string& words) { return R"({"level_11_leaves":)" + words + "}"; }

// A number counts only within 1 of the place and when not fully transparent. With several there,
// the last one visited wins; with none the result is empty.
std::optional<int> number_at(const Player& player, Vec2 place) {
    std::optional<int> found;
    player.game().each<NumberFigure>([&](NumberFigure& number) {
        if (distance(number.position, place) < 1 && number.alpha > 0) found = number.value();
    });
    return found;
}

struct Candidates {
    Vec2 sum;
    std::vector<Vec2> wrong;
};

Candidates candidates(const Player& player) {
    // Both addends must be visible by now, as the optionals are read without a check.
    const int sum = *number_at(player, {325, 210}) + *number_at(player, {565, 210});
    Candidates found;
    for (const Vec2 place : hiding_places) {
        // An empty optional never equals a number, so a place that shows nothing is listed as
        // wrong.
        if (number_at(player, place) == sum) {
            found.sum = place;
        } else {
            found.wrong.push_back(place);
        }
    }
    return found;
}

TEST(HiddenSum, TheHintsFinishFiveDifferentTrueSums) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::door_and_leaves, {}, {.sound = sound, .options = {.seed = sound ? 3u : 4u}});
        std::set<std::pair<int, int>> asked;
        for (int task = 1; task <= 5; ++task) {
            const std::string solved = step("{\"solve_right_" + std::to_string(task) + "\":\"attempt_1\"}");
            // The report must say `attempt_1`, so following the hints may not include a wrong
            // drop. `back()` is reached only when there is a report.
            ASSERT_TRUE(player.follow_hints_until([&] {
                return !player.analytics("counts_all_session").empty() &&
                       player.analytics("counts_all_session").back() == solved;
            }));
            // Read as soon as the task is reported solved. A second later the goal must show their
            // sum.
            const int left = *number_at(player, {325, 210});
            const int right = *number_at(player, {565, 210});
            asked.emplace(left, right);
            player.wait(seconds(1));
            EXPECT_EQ(number_at(player, goal), left + right);
        }
        // The pairs are ordered, so 2 + 3 and 3 + 2 would count as two; a repeated pair would
        // leave fewer than five.
        EXPECT_EQ(asked.size(), 5u);
        ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(4)));
        player.wait(seconds(1));
        EXPECT_TRUE(player.instances("mg_11_number").empty());
        EXPECT_TRUE(player.instances("mg_11_template").empty());

        const auto voices = player.seen("voice");
        EXPECT_EQ(std::vector(voices.begin(), voices.begin() + 2), (std::vector<std::string>{"cg_continue", "gv_3"}));
        EXPECT_THAT(voices[2], testing::StartsWith("gg_putinplace_"));
        EXPECT_THAT(voices, Contains(testing::StartsWith("gc_inspiration_")).Times(5));
        EXPECT_THAT(player.seen("sound"), Contains("signs_swing").Times(4));
        EXPECT_THAT(player.analytics("counts_all_session"), Contains(HasSubstr("task_show_")).Times(5));
    }
}

// Every wrong drop on the goal counts towards the sum's report; a miss elsewhere does not.
TEST(HiddenSum, WrongNumbersComeBackAndAreCountedUntilTheSumLands) {
    Player player(Room::door_and_leaves, {}, {.sound = false});
    player.wait(seconds(1));
    const Candidates found = candidates(player);
    // The first wrong number is dropped twice, so repeats are counted too.
    const std::vector<Vec2> drops{found.wrong[0], found.wrong[1], found.wrong[0]};
    for (const Vec2 from : drops) {
        player.drag({from, goal});
        player.wait(seconds(3));
        EXPECT_TRUE(number_at(player, from).has_value());
    }
    player.drag({found.sum, {512, 400}});
    player.wait(seconds(3));
    EXPECT_TRUE(number_at(player, found.sum).has_value());
    EXPECT_THAT(player.seen("sound"), Contains("btn_fail").Times(4));

    player.drag({found.sum, goal});
    player.wait(seconds(1));
    // Three wrong drops make this the fourth attempt. The miss at {512, 400} gave the fourth
    // `btn_fail` but did not raise the number to 5.
    EXPECT_EQ(player.analytics("counts_all_session").back(), step(R"({"solve_right_1":"attempt_4"})"));
}

TEST(HiddenSum, TheSumLandsOnlyWithinReachOfTheEmptySign) {
    // The reach ends just short of 120: a drop 119 below the goal lands, one at 120 goes back to
    // its hiding place.
    for (const auto& [offset, lands] : {std::pair{119.0, true}, {120.0, false}}) {
        SCOPED_TRACE(offset);
        Player player(Room::door_and_leaves, {}, {.sound = false});
        player.wait(seconds(1));
        const Candidates found = candidates(player);
        player.drag({found.sum, goal + Vec2{0, offset}});
        player.wait(seconds(3));
        EXPECT_EQ(number_at(player, goal).has_value(), lands);
        EXPECT_EQ(number_at(player, found.sum).has_value(), !lands);
    }
}

TEST(HiddenSum, TheDoorCreaksAndTheLeavesRustle) {
    Player player(Room::door_and_leaves, {}, {.sound = false});
    player.wait(seconds(1));
    for (const Vec2 place : hiding_places) {
        // Clears the sounds of the place before, which could otherwise satisfy the check for this
        // one.
        player.forget_events();
        player.drag({place, place + Vec2{0, 30}});
        EXPECT_THAT(player.seen("sound"), Contains(place.x == 110 ? "co11_door" : "co11_leaves"));
        player.wait(seconds(1));
    }
}

}  // namespace
}  // namespace tt

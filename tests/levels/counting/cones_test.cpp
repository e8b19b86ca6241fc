/*
 * Plays two levels with twenty cones each: in one the cones are tapped in order, in the other they
 * are dragged to their places on a board. Both deal the cones in two batches of ten and report
 * progress only at certain counts, so the helpers for reports, sorting and count voices serve
 * both. Refs to the cones are taken once, before any touch, and then followed as the cones change
 * size or move. Voices are recorded even when the sound is off, so silent runs can check them too.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/sound/voices.h"
#include "levels/counting/common/number_figure.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

std::string step(const std::string& level, const std::string& words) { return "{\"" + level + "\":" + words + "}"; }

// For "level_13_cone" and "tap_" the first report is {"level_13_cone":"tap_1"} and the last ends
// in "tap_20". Only these five counts are reported, not all twenty.
std::vector<std::string> expected_reports(const std::string& level, const std::string& word) {
    std::vector<std::string> reports;
    for (const int count : {1, 5, 10, 15, 20})
        reports.push_back(step(level, "\"" + word + std::to_string(count) + "\""));
    return reports;
}

// Ordered by their number.
std::vector<Ref<Instance>> cones(const Player& player, std::string_view type) {
    std::vector<Ref<Instance>> found = player.instances(type);
    // Sorts by row and then from left to right: (970, 170) gives 1700970 and comes before (70,
    // 300) with 3000070. This holds as long as the cones of a row share the same y and x stays
    // below 10000.
    std::ranges::sort(found, {}, [](const Ref<Instance>& cone) { return cone->position.y * 10000 + cone->position.x; });
    return found;
}

int tally(const Player& player) { return player.game().find<NumberFigure>()->value(); }

TEST(ConesInOrder, TheHintsCountTwentyConesInTwoRows) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::cones_in_order, {}, {.sound = sound});
        EXPECT_EQ(tally(player), 0);
        EXPECT_EQ(player.instances("mg_13_cone").size(), 10u);
        // The second row joins the first instead of replacing it, so there are twenty cones on
        // show while the tally is still ten.
        ASSERT_TRUE(player.follow_hints_until([&] { return player.instances("mg_13_cone").size() == 20; }));
        EXPECT_EQ(tally(player), 10);
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));

        std::vector<std::string> expected{"cg_5_1"};
        for (int count = 1; count <= 20; ++count) {
            expected.push_back(count_voice(count));
            // Two lines are spoken between the rows, after the tenth count and before the
            // eleventh.
            if (count == 10) expected.insert(expected.end(), {"cg_5_2", "cg_5_4"});
        }
        expected.push_back("cg_5_3");
        EXPECT_EQ(player.seen("voice"), expected);
        EXPECT_THAT(player.seen("sound"), Contains("btn_succes").Times(20));
        EXPECT_THAT(player.seen("sound"), testing::Not(Contains("btn_fail")));
        auto reports = player.analytics("counts_all_session");
        EXPECT_THAT(reports, IsSupersetOf(expected_reports("level_13_cone", "tap_")));
        // Together with the line above, this allows the five expected tap reports and no others.
        EXPECT_THAT(reports, Contains(testing::HasSubstr("tap_")).Times(5));
        EXPECT_TRUE(player.instances("mg_13_cone").empty());
    }
}

TEST(ConesInOrder, OnlyTheNextConeCountsAndOnlyItStandsOut) {
    Player player(Room::cones_in_order);
    const auto row = cones(player, "mg_13_cone");
    // The second cone is tapped before the first has been counted, so it is refused.
    player.tap(row[1]->position);
    player.wait();
    EXPECT_EQ(tally(player), 0);
    EXPECT_THAT(player.seen("sound"), Contains("btn_fail"));

    player.tap(row[0]->position);  // cutting the squirrel short
    // The first cone has just been counted, so this tap is the second wrong one. The tally of 2
    // comes from the taps before and after it.
    player.tap(row[0]->position);
    player.tap(row[1]->position);
    player.wait(seconds(1));
    EXPECT_EQ(tally(player), 2);
    EXPECT_THAT(player.seen("sound"), Contains("btn_fail").Times(2));
    EXPECT_THAT(player.seen("voice"), ElementsAre("cg_5_1", "cg_2_counting_1", "cg_2_counting_2"));
    std::vector<double> sizes;
    for (const auto& cone : row) sizes.push_back(cone->scale.x);
    // After two counts the first cone is back at 1, the one just counted stands at 1.1, and the
    // eight still to come are at 0.9, which makes up the row of ten.
    EXPECT_THAT(std::vector(sizes.begin(), sizes.begin() + 3), ElementsAre(1, 1.1, 0.9));
    EXPECT_EQ(std::ranges::count(sizes, 0.9), 8);

    // The next hint points just below the next cone.
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("hand_click").empty(); }));
    const Vec2 hand = player.instances("hand_click").front()->position;
    EXPECT_EQ(hand, row[2]->position + Vec2(0, 20));
}

// Each cone says its number when it is picked up; let go where it was, it goes nowhere.
std::vector<std::string> numbers_from_the_left(Player& player) {
    std::vector<std::string> said;
    for (const auto& cone : cones(player, "mg_14_cone")) {
        // Clears the earlier voices, so the last one heard belongs to this cone. The second of
        // waiting below gives it time to settle before the next is touched.
        player.forget_events();
        player.tap(cone->position);
        player.wait(seconds(1));
        said.push_back(player.seen("voice").back());
    }
    return said;
}

// Both ends are included.
std::vector<std::string> count_voices(int from, int to) {
    std::vector<std::string> voices;
    for (int number = from; number <= to; ++number) voices.push_back(count_voice(number));
    return voices;
}

TEST(ConesOnBoard, EachBatchLiesBelowItsPlacesUnlessShuffled) {
    for (const bool shuffled : {false, true}) {
        SCOPED_TRACE(shuffled);
        // The shuffle is switched on by a remote value, and an empty object leaves the level at
        // its default order.
        Player player(Room::cones_on_board, {},
                      {.sound = false, .remote_values = shuffled ? R"({"mg_14_shuffle_cones": 1})" : "{}"});
        const std::vector<std::string> said = numbers_from_the_left(player);
        // Unshuffled, the cones from the left say one to ten in order. Shuffled, the order must
        // differ, while the next check still wants each number exactly once.
        EXPECT_EQ(said == count_voices(1, 10), !shuffled);
        EXPECT_THAT(said, testing::UnorderedElementsAreArray(count_voices(1, 10)));
    }
}

// Cone 1 lies at (70, 430) below its place at (70, 170), and cone 2 beside it.
TEST(ConesOnBoard, AConeStaysOnlyWithinReachOfItsOwnPlace) {
    struct Drop {
        Vec2 at;
        bool stays;
    };
    // The reach is just under 100. A drop at y 269 is 99 from the place at y 170 and stays, while
    // one at 270 is exactly 100 away and goes back. The last drop is on the place of cone 2, also
    // 100 away, and is refused too.
    for (const Drop drop : {Drop{{70, 269}, true}, Drop{{70, 270}, false}, Drop{{170, 170}, false}}) {
        SCOPED_TRACE(drop.at.y);
        Player player(Room::cones_on_board, {}, {.sound = false});
        const auto batch = cones(player, "mg_14_cone");
        player.drag({batch[0]->position, drop.at});
        player.wait(seconds(2));
        EXPECT_EQ(batch[0]->position, drop.stays ? Vec2(70, 170) : Vec2(70, 430));
        // A cone that stays adds one report to the two already there, and a refused one adds none.
        EXPECT_EQ(player.analytics("counts_all_session").size(), drop.stays ? 3u : 2u);
    }
}

TEST(ConesOnBoard, NoConeIsTakenWhileOneFliesToItsPlace) {
    Player player(Room::cones_on_board, {}, {.sound = false});
    const auto batch = cones(player, "mg_14_cone");
    // Let go 90 from its place, the first cone is accepted and still has to fly there when the
    // next drag begins.
    player.drag({batch[0]->position, {70, 260}});
    player.forget_events();
    player.drag({batch[1]->position, {170, 200}});
    // A cone speaks when it is picked up, so silence shows that the second one was never taken.
    // Its unchanged position below confirms it.
    EXPECT_TRUE(player.seen("voice").empty());
    player.wait(seconds(2));
    EXPECT_EQ(batch[1]->position, Vec2(170, 430));

    // The same drag again, now that nothing is flying, succeeds. So it was the flight that blocked
    // it before, and not the place of the drop.
    player.drag({batch[1]->position, {170, 200}});
    player.wait(seconds(2));
    EXPECT_THAT(player.seen("voice"), ElementsAre("cg_2_counting_2"));
    EXPECT_EQ(batch[1]->position, Vec2(170, 300 - 130));
}

TEST(ConesOnBoard, TheHintsPlaceTwentyConesInOrderOrShuffled) {
    for (const bool shuffled : {false, true}) {
        for (const bool sound : {true, false}) {
            SCOPED_TRACE(testing::Message() << "shuffled " << shuffled << ", sound " << sound);
            Player player(Room::cones_on_board, {},
                          {.sound = sound,
                           .remote_values = shuffled ? R"({"mg_14_shuffle_cones": 1})" : "{}",
                           .options = {.seed = sound ? 5u : 6u}});
            ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));
            EXPECT_TRUE(player.instances("mg_14_cone").empty());
            const auto voices = player.seen("voice");
            EXPECT_EQ(voices.front(), "cg_5_5_1");
            EXPECT_THAT(voices, IsSupersetOf({"cg_5_2", "cg_5_3"}));
            EXPECT_EQ(voices.back(), "cg_5_3");
            EXPECT_THAT(voices, Contains(testing::StartsWith("cg_5_counting_")).Times(10));
            auto reports = player.analytics("counts_all_session");
            // Whether the cones are mixed is the second report of the level, ahead of any match.
            EXPECT_EQ(reports[1], step("level_14_cone", shuffled ? R"({"is_mixed":"1"})" : R"({"is_mixed":"0"})"));
            EXPECT_THAT(reports, IsSupersetOf(expected_reports("level_14_cone", "match_")));
            EXPECT_THAT(reports, Contains(testing::HasSubstr("match_")).Times(5));
        }
    }
}

}  // namespace
}  // namespace tt

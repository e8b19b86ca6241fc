/*
 * Plays the popit stage by tapping bubbles and reads the outcome from the analytics. One test
 * follows a full run to the clock, one leaves early after a chosen order of pops, and one enters
 * with a number that has no toy.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;

// The words bring their own JSON quoting, since they may be a string or an object: "enter" in
// quotes, or {"hint_num":"1"}.
std::string step(int number, const std::string& words) {
    return R"({"number_)" + std::to_string(number) + R"(":{"popit":)" + words + "}}";
}

// By their places in the order of writing.
void pop(Player& player, const std::vector<int>& order) {
    // The list is fetched once, before the first tap, so an index means the same bubble
    // throughout.
    const auto bubbles = player.instances("popit_iron_bubble");
    for (const int index : order) {
        player.tap(*bubbles.at(index));
        player.wait(20);
    }
}

TEST(PopitIron, EveryBubbleCountsOnceAndTheLastLeadsToTheClock) {
    Player player(Room::popit, 1);
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("hand_click").empty(); }));
    const Vec2 first = player.instances("hand_click").front()->position;
    // The hand points at one of the six bubbles. With the six taps below that makes eight taps,
    // yet six pops are expected.
    player.tap(first);
    player.tap(first);
    EXPECT_FALSE(player.game().exists<Voice>());
    pop(player, {0, 1, 2, 3, 4, 5});
    ASSERT_TRUE(player.wait_for(Room::clock, seconds(4)));

    std::vector<std::string> expected;
    for (const char* words : {R"("enter")", R"("start")", R"({"hint_num":"1"})", R"({"hint_tap":"1"})", R"("pop_1")",
                              R"("pop_2")", R"("pop_3")", R"("pop_4")", R"("pop_5")", R"("pop_6")", R"("finish")",
                              R"({"exit_success":"1"})", R"({"exit":"1"})"}) {
        expected.push_back(step(1, words));
    }
    // The clock's report has its own key in place of "popit", so step() cannot build it.
    expected.push_back(R"({"number_1":{"clock":"enter"}})");
    EXPECT_EQ(player.analytics("numbers_all_session"), expected);
}

TEST(PopitIron, ReportsWhetherThePopsFollowedThePath) {
    const struct {
        int number;
        std::vector<int> order;
        std::string ordered;
    } cases[] = {
        {7, {}, "-1"},    {7, {0}, "0"},     {7, {3, 2, 4}, "1"}, {7, {0, 1, 3, 2}, "0"},  // a gap is not forgiven
        {0, {0, 7}, "1"}, {10, {6, 7}, "0"},                                               // the ring before the stroke
    };
    // The expected value is "-1" without a pop and "0" after a single one. After 3, both 2 and 4
    // touch what is already popped, which gives "1". After 0 and 1, bubble 3 leaves a hole, and
    // popping 2 afterwards does not mend it.
    for (const auto& [number, order, ordered] : cases) {
        // Going back ends the run, so each case starts with a fresh player.
        Player player(Room::popit, number);
        pop(player, order);
        player.back();
        EXPECT_THAT(player.analytics("numbers_all_session"),
                    testing::Contains(step(number, R"({"exit_fail":")" + ordered + R"("})")));
    }
}

TEST(PopitIron, ANumberWithoutAToyGoesStraightToTheClock) {
    Player player(Room::popit, 15);
    ASSERT_TRUE(player.wait_for(Room::clock, 3));
    // A further second gives bubbles or a second voice line the time to show up, if there were
    // any.
    player.wait(seconds(1));
    EXPECT_TRUE(player.instances("popit_iron_bubble").empty());
    EXPECT_THAT(player.seen("voice"), ElementsAre("gg_putinplace_15"));
}

}  // namespace
}  // namespace tt

/*
 * Plays the rescue of number 16: three taps tear it free, then three foods dragged from the basket
 * feed it. LianaPlayer wraps these two stages, and its helpers wait for named animations before
 * they go on, because taps during a transition are ignored. Feeding must follow tear_free. The
 * tests mostly compare the analytics steps, to which a refused tap or a missed food adds nothing.
 */
#include <gmock/gmock.h>

#include "core/utilities.h"
#include "engine/game.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr Vec2 number{512, 256};
constexpr Vec2 basket{140, 350};
// Where a food counts as given: the number's rectangle.
constexpr Rect given{312, 141, 655, 431};

std::string step(const std::string& name) { return R"({"number_16":{"rescue":")" + name + R"("}})"; }

class LianaPlayer : public Player {
public:
    explicit LianaPlayer(PlayerSetup setup = {.sound = false}) : Player(Room::rescue_16, 16, std::move(setup)) {}

    Ref<Instance> figure() const { return instances("g6_game_16_number").at(0); }
    // Leaves out the first report, the one for entering, so at least one must have been sent
    // before this is called.
    std::vector<std::string> steps() const {
        auto all = analytics("numbers_all_session");
        return {all.begin() + 1, all.end()};
    }
    void tear_free() {
        for (int tap = 0; tap < 3; ++tap) {
            EXPECT_TRUE(wait_until([&] { return one_of(figure()->animation(), "action_1", "action_3", "action_5"); }));
            // The loop counter hides the method of the same name, hence this->.
            this->tap(number);
        }
        EXPECT_TRUE(wait_until([&] { return figure()->animation() == "action_8"; }));
        wait(seconds(1));
    }
    // Drags the next food there and waits until it has been eaten or has gone back.
    void give(Vec2 to) {
        // The food disappears on a hit and on a miss alike. Then the figure must be in action_8,
        // ready for another food, or in action_12, which it reaches after the third.
        drag({basket, to});
        EXPECT_TRUE(wait_until([&] { return instances("g6_game_16_food").empty(); }, seconds(5)));
        EXPECT_TRUE(
            wait_until([&] { return figure()->animation() == "action_8" || figure()->animation() == "action_12"; }));
    }
};

TEST(Lianas, TheHintsTearTheNumberFreeAndFeedIt) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::rescue_16, 16, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));
        EXPECT_EQ(player.game().state<Journey>().game_set, 16);

        const auto voices = player.seen("voice");
        ASSERT_EQ(voices.size(), 6U);
        EXPECT_THAT(std::vector(voices.begin(), voices.begin() + 5),
                    ElementsAre("g16_weed_1", "g16_weed_2", "g16_weed_3", "g16_weed_4", "g16_weed_5"));
        EXPECT_THAT(voices[5], StartsWith("gc_inspiration_"));

        auto reports = player.analytics("numbers_all_session");
        // Later reports are cut off; a shorter list would be padded with empty strings and fail
        // the comparison.
        reports.resize(7);
        EXPECT_THAT(reports, ElementsAre(step("enter"), step("tap_item_1"), step("tap_item_2"), step("tap_item_3"),
                                         step("match_item_1"), step("match_item_2"), step("match_item_3")));
    }
}

TEST(Lianas, TapsWhileItComesInOrTearsAreIgnored) {
    LianaPlayer player;
    player.tap(number);
    EXPECT_TRUE(player.steps().empty()) << "it is still coming in";
    ASSERT_TRUE(player.wait_until([&] { return player.figure()->animation() == "action_1"; }));
    // Three taps without a wait between them: the first starts the tear, and the other two must
    // not count.
    player.tap(number);
    player.tap(number);
    player.tap(number);
    EXPECT_THAT(player.steps(), ElementsAre(step("tap_item_1")));
}

TEST(Lianas, AFoodCountsAnywhereInTheNumbersRectangleAndAMissBringsTheSameFoodAgain) {
    LianaPlayer player;
    player.tear_free();
    player.give({given.left - 2, given.bottom - 10});
    EXPECT_EQ(player.steps().back(), step("tap_item_3")) << "a miss sends nothing";

    player.give({given.left + 2, given.bottom - 10});
    EXPECT_EQ(player.steps().back(), step("match_item_1"));
    EXPECT_THAT(player.seen("sound"), testing::Contains("eat"));

    player.give({given.right - 2, given.top + 2});
    // Four units beyond the right edge is a miss, so the food given next is still the third and is
    // reported as match_item_3.
    player.give({given.right + 4, given.top + 2});
    player.give({number.x, number.y});
    EXPECT_EQ(player.steps().back(), step("match_item_3"));
    EXPECT_EQ(player.figure()->animation(), "action_12");
}

TEST(Lianas, NoSecondFoodComesOutWhileOneIsOut) {
    LianaPlayer player;
    player.tear_free();
    Playtest& test = player.playtest();
    test.down(0, basket);
    player.wait();
    test.move(0, basket + Vec2{100, -40});
    player.wait(3);
    // A second finger presses the basket while the first still holds a food away from it.
    test.down(1, basket);
    player.wait(3);
    EXPECT_EQ(player.instances("g6_game_16_food").size(), 1U);
    test.up(1);
    test.up(0);
    player.wait();
}

}  // namespace
}  // namespace tt

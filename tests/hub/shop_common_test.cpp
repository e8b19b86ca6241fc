/*
 * Checks the small parts that the shops share: the spending percentage, the bag that avoids
 * repeats, the fork picture, the fade, the tutorial check and the close button. The first ones are
 * plain calculations tried on both sides of their limits. The tutorial check needs a Player with a
 * save, and the close buttons need a room in which taps, covers and the back key work.
 */
#include <set>

#include "core/overlays/tap_blocker.h"
#include "hub/common/fading.h"
#include "hub/common/hub_buttons.h"
#include "hub/common/no_repeat_bag.h"
#include "hub/common/shop_watchers.h"
#include "hub/common/tutorial_check.h"
#include "hub/common/visit_report.h"
#include "progress/shop.h"
#include "support/empty_room.h"

namespace tt {
namespace {

// 7 of 7 is 100, where dividing by a hundredth of the total in floating point gives 99.99... and so 95.
TEST(SpendPercentage, IsInStepsOfFiveAndAtLeastFiveOnceAnythingIsSpent) {
    struct Case {
        int spent, starting, percent;
    };
    // Shares are rounded down to a step of five: 1 of 3 is 33 and gives 30, 29 of 100 gives 25.
    // Anything spent counts as at least 5, so 1 of 30 does not vanish. Spending more than the
    // start is not capped, as 12 of 10 gives 120, and a start of 0 gives 0 instead of a division
    // by zero.
    for (const auto [spent, starting, percent] :
         {Case{3, 10, 30}, Case{1, 30, 5}, Case{12, 10, 120}, Case{7, 10, 70}, Case{1, 3, 30}, Case{0, 10, 0},
          Case{5, 0, 0}, Case{29, 100, 25}, Case{7, 7, 100}, Case{7, 28, 25}}) {
        EXPECT_EQ(spend_percentage(spent, starting), percent) << spent << " of " << starting;
    }
}

TEST(NoRepeatBag, NeverGivesTheSameTwiceRunningAndGivesEachOncePerFill) {
    Random random(7);
    NoRepeatBag<int> bag({1, 2, 3, 4});
    std::optional<int> last;
    // With four entries, 200 draws go through many fills. That covers the seam between two fills,
    // where the last of one could otherwise equal the first of the next.
    for (int draw = 0; draw < 200; ++draw) {
        const auto given = bag.draw(random);
        ASSERT_TRUE(given);
        // last is empty before the first draw, and an empty optional differs from any number.
        EXPECT_NE(given, last);
        last = given;
    }
    NoRepeatBag<int> fresh({1, 2, 3});
    std::set<int> first_fill;
    for (int draw = 0; draw < 3; ++draw) first_fill.insert(*fresh.draw(random));
    EXPECT_EQ(first_fill, (std::set<int>{1, 2, 3}));
}

TEST(NoRepeatBag, TwoEntriesAlternateAndNoneGiveNothing) {
    Random random(3);
    NoRepeatBag<std::string> bag({"a", "b"});
    const std::string first = *bag.draw(random);
    // With two entries, avoiding a repeat leaves only strict alternation: even draws give the
    // first one again, odd draws the other.
    for (int draw = 1; draw < 9; ++draw) EXPECT_EQ(*bag.draw(random), draw % 2 ? (first == "a" ? "b" : "a") : first);
    EXPECT_FALSE(NoRepeatBag<int>().draw(random));
}

TEST(ForkPicture, ShowsHowFullTheSquirrelIs) {
    // Both sides of each limit are listed: the picture changes at 10, 50, 75 and 95.
    const std::pair<int, int> bands[] = {{9, 1},  {10, 2}, {49, 2}, {50, 3}, {74, 3},
                                         {75, 4}, {94, 4}, {95, 5}, {100, 5}};
    for (const auto& [fullness, picture] : bands) EXPECT_EQ(fork_picture(fullness), picture) << fullness;
}

TEST(Fading, TenStepsShowAWidgetFullyAndTenMoreTakeItAway) {
    Instance widget;
    widget.alpha = 0;
    // The answer turns true only when a widget has faded away completely, so fading in gives false
    // on every step.
    for (int step = 0; step < 10; ++step) EXPECT_FALSE(fade_step(widget, false));
    EXPECT_TRUE(fully_shown(widget));
    // Compared exactly: adding 0.1 ten times in floating point gives 0.9999999999999999, which
    // would fail.
    EXPECT_EQ(widget.alpha, 1.0);
    for (int step = 0; step < 9; ++step) EXPECT_FALSE(fade_step(widget, true));
    EXPECT_TRUE(fade_step(widget, true));
}

TEST(TutorialCheck, AnswersByTheSavedStagesAndNoToAnUnknownName) {
    Player player;
    Shop& shop = player.game().state<Shop>();
    const auto due = [&](std::string_view name) { return check_if_tutorial_available(player.game(), name); };
    // A fresh save has the showroom and the furniture still to come; the cafe's turn follows only
    // when the stage moves on.
    EXPECT_TRUE(due("showroom_v2") && due("showroom") && due("interrior"));
    EXPECT_FALSE(due("cafe"));
    shop.set_hub_tutorial_stage(HubTutorial::cafe_due);
    shop.finish_furniture_tutorial();
    EXPECT_TRUE(due("cafe"));
    EXPECT_FALSE(due("showroom_v2") || due("interrior") || due("garden"));
}

class KeepingTutorial : public ShopTutorial {
    OBJECT_TYPE(KeepingTutorial, ShopTutorial);

    // Returning true takes the press, so the button does not leave the shop. The comma operator
    // counts the press first.
    bool take_close_press() override { return ++presses, true; }

    int presses = 0;
};

class CloseButtons : public EmptyRoom {};

TEST_F(CloseButtons, AHiddenOneStillClicksThroughTheCoverThatShowsIt) {
    const auto button = game.create<ShopCloseButton>(ShopCloseButton::place, ShopCloseButton::own_depth);
    // Sends the button into its fade out; after 12 frames it is at alpha 0 but still in the room.
    button->fade = true;
    button->when_clicked = counted();
    player.wait(12);
    EXPECT_EQ(button->alpha, 0.0);
    const auto cover = game.create<TapBlocker>(screen_centre, -200);
    // The cover lies over the room and stops taps, except for the instances listed here.
    cover->focused_instances.push_back(button);
    player.tap(button->position);
    EXPECT_EQ(calls, 1);
}

TEST_F(CloseButtons, InAShopATutorialTakesThePressAndTheBackKeyIsIgnoredWhileItRuns) {
    const auto button = game.create<ShopCloseButton>(ShopCloseButton::place, ShopCloseButton::own_depth);
    const auto tutorial = game.create<KeepingTutorial>();
    player.back();
    // The key is dropped before it reaches the tutorial, unlike a press on the button, which the
    // tutorial is offered.
    EXPECT_EQ(tutorial->presses, 0);
    player.tap(button->position);
    EXPECT_EQ(tutorial->presses, 1);
    EXPECT_EQ(player.room(), Room::empty_template);

    // With the tutorial gone, the same key leaves for the hub.
    tutorial->destroy();
    player.back();
    player.wait(2);
    EXPECT_EQ(player.room(), Room::hub);
}

}  // namespace
}  // namespace tt

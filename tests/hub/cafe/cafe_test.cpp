/*
 * Plays visits to the cafe with simulated taps, drags and followed hints, then compares the shop's
 * state, the voices and sounds heard and the analytics records with what the visit should have
 * left behind. Apart from the smile table, the tests start from a Diner, whose nuts, fullness and
 * tutorial stage are set before a room is entered, because the room decides on entry what it
 * shows. Times are counted in frames, with seconds() converting to them. Checks on events read the
 * log gathered since the last forget_events(), so where that call stands decides what a check can
 * see.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/hints/hands.h"
#include "core/overlays/tap_blocker.h"
#include "hub/cafe/cafe_parts.h"
#include "hub/cafe/cafe_tutorial.h"
#include "hub/common/hub_buttons.h"
#include "hub/common/purchase_dialog.h"
#include "progress/prices.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"
#include "scene/home_button.h"
#include "support/disk_steps.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSubsetOf;

// Being outside the cafe is not enough, since that also holds in the hub before the visit. The
// room log must show that the cafe was entered, so forgetting events during a visit would keep
// this false after she leaves.
bool left_the_cafe(Player& player) {
    const auto rooms = player.seen("room");
    return std::ranges::count(rooms, "rm_mg_20") > 0 && player.room() != Room::cafe;
}

// A child with nuts and a squirrel this full, before or after the first meal.
struct Diner : Player {
    Diner(int nuts, int fullness, HubTutorial stage, PlayerSetup setup = {}) : Player(std::move(setup)) {
        shop.set_hub_tutorial_stage(stage);
        shop.finish_furniture_tutorial();
        // The shop takes a change, not a total, so the difference is passed: for 4 nuts with 1
        // already there it adds 3.
        shop.change_nuts_amount(nuts - shop.nuts_count());
        shop.set_squirrel_hunger(fullness);
        // Comes last, so that whatever the setup above logs is not mistaken for part of the visit.
        forget_events();
    }

    // Searches afresh on each call, so a position read from the result is the card's present one.
    // A price that no card has gives an empty Ref, and the callers use the result without checking
    // it.
    Ref<FoodCard> card(int price) const {
        for (const auto& card : game().all<FoodCard>()) {
            if (card->price == price) return card;
        }
        return {};
    }
    Ref<FoodCard> middle_card() const {
        for (const auto& card : game().all<FoodCard>()) {
            if (card->active) return card;
        }
        return {};
    }
    // A tap on a side card only scrolls the row, and a food can be bought only from the middle.
    // Waiting for the card to be active and for the scrolling to end lets the next tap count as a
    // choice. The ASSERT ends only this helper, so the calling test goes on after a failure here.
    void bring_to_middle(int price) {
        tap(card(price)->position);
        ASSERT_TRUE(wait_until([&] { return card(price)->active && !game().find<ShopCarousel>()->scrolling(); }));
    }

    // Initialised after the Player base and before the constructor's body, which already uses it.
    Shop& shop = game().state<Shop>();
};

TEST(CafeTutorial, LeadsFromTheHubThroughAFirstMealAndBackAndSwitchesHungerOn) {
    for (const bool sound : {false, true}) {
        // One nut is just enough for the cheapest food, so the lesson has to end with no nuts, and
        // a fullness of 40 leaves room for the meal.
        Diner player(1, 40, HubTutorial::cafe_due, {.sound = sound});
        player.enter(Room::hub);
        player.wait();
        ASSERT_TRUE(player.game().exists<CafeTutorial>()) << "sound " << sound;
        player.back();
        player.tap(*player.game().find<HomeButton>());
        // Gives a room change time to happen, so that still being in the hub means that both ways
        // out were refused.
        player.wait(seconds(1));
        EXPECT_EQ(player.room(), Room::hub) << "neither Home nor the back key leaves the tutorial";

        ASSERT_TRUE(player.follow_hints_to(Room::cafe, seconds(30))) << "sound " << sound;
        ASSERT_TRUE(player.follow_hints_until([&] { return left_the_cafe(player); }, seconds(90)));
        EXPECT_EQ(player.room(), Room::hub);
        player.wait();
        EXPECT_FALSE(player.game().exists<CafeTutorial>()) << "back home it is done";
        EXPECT_EQ(player.shop.hub_tutorial_stage(), HubTutorial::done);
        EXPECT_EQ(player.shop.squirrel_hunger(), Shop::full);
        EXPECT_EQ(player.shop.nuts_count(), 0);
        const std::vector<std::string> lines{"gm_tutorial_2_start", "gm_tutorial_hunind", "gm_tutorial_food",
                                             "gm_buy_yes",          "gm_tutorial_full",   "cg_shop_10_let"};
        // Each of these lines must have been heard, but neither their order nor other voices in
        // between matter.
        EXPECT_THAT(lines, IsSubsetOf(player.seen("voice")));
        for (const char* greeting_or_hint : {"cg_cafe_3", "cg_cafe_1", "cg_shop_1"})
            EXPECT_THAT(player.seen("voice"), testing::Not(Contains(greeting_or_hint)));
        const auto steps = player.analytics("shop_enter_undefined");
        for (const char* step : {"chose_meal_shop", "start_purchase", "approve_purchase", "chose_x"})
            EXPECT_THAT(steps, Contains(HasSubstr(step))) << step;
        // The record joins the fullness before the meal and the amount added: 40 and 60 make 100,
        // although the food cost a single nut.
        EXPECT_THAT(player.analytics("shop_behavior*1"), Contains(HasSubstr("40_60")))
            << "the meal is reported as everything up to full";
    }
}

TEST(Cafe, OutsideTheTutorialTheHintsBuyFoodUntilSheIsFullEnoughAndThenLeadHome) {
    for (const bool sound : {true, false}) {
        Diner player(10, 20, HubTutorial::done, {.sound = sound});
        player.enter(Room::cafe);
        ASSERT_TRUE(player.follow_hints_until([&] { return left_the_cafe(player); }, seconds(120)));
        EXPECT_EQ(player.room(), Room::hub) << "sound " << sound;
        // From 80 on the hints point at the close button instead of at food, so following them
        // can't end the visit for fullness any earlier.
        EXPECT_GE(player.shop.squirrel_hunger(), 80) << "sound " << sound;
        EXPECT_LT(player.shop.nuts_count(), 10);
        EXPECT_THAT(player.seen("voice"), Contains("cg_shop_1"));
        EXPECT_THAT(player.seen("sound"), Contains("co20_eat"));
        EXPECT_THAT(player.analytics("shops_all_session"), Contains(HasSubstr("success")));
        EXPECT_THAT(player.analytics("shop_behavior*0"), Contains(HasSubstr(R"("shop_cafe":)")));
        EXPECT_THAT(player.analytics("counts_all_session"), Contains(HasSubstr("shop_food")));
    }
}

// From the hub after a shop, the home button tells which shop was left for the menu.
TEST(Cafe, TheHubsHomeButtonAfterAVisitNamesTheCafeOnTheWayToTheMenu) {
    Diner player(0, 100, HubTutorial::done);
    player.enter(Room::hub);
    player.wait(seconds(3));
    for (const auto& button : player.game().all<HubRoundButton>()) {
        if (button->choice == HubChoice::cafe) player.tap(*button);
    }
    ASSERT_TRUE(player.wait_for(Room::cafe, seconds(5)));
    player.wait(seconds(3));
    player.tap(*player.game().find<ShopCloseButton>());
    ASSERT_TRUE(player.wait_for(Room::hub, seconds(5)));
    player.wait(seconds(3));
    player.tap(*player.instances("btnHome").at(0));
    ASSERT_TRUE(player.wait_for(Room::menu, seconds(10)));
    // The name of the last shop is itself the key of the analytics record. ElementsAre wants
    // exactly one entry under it, so a second report of the same exit would fail too.
    const std::string cafe = player.game().state<ShopVisit>().shop_last;
    EXPECT_THAT(player.analytics(cafe), testing::ElementsAre(R"({"exit":"to_menu"})"));
}

// The nuts and the fullness are one save: a kill finds the purchase whole or not begun.
TEST(Cafe, APurchaseReachesTheDiskInOneStep) {
    Diner player(4, 50, HubTutorial::done);
    player.enter(Room::cafe);
    player.wait(seconds(8));
    player.bring_to_middle(4);
    player.tap(player.card(4)->position);
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<ShopPurchaseDialog>(); }, 2));
    player.wait(10);
    // Starts watching only once the dialog is open, so that files written on entering or scrolling
    // are not counted with the purchase.
    DiskSteps steps(player.game().storage.folder());
    player.tap(player.game().find<ShopPurchaseDialog>()->ok_button()->position);
    player.wait();
    // One entry means one write to one file. Saving the nuts and the fullness separately would
    // give two, and a kill between them would keep only half of the purchase.
    EXPECT_THAT(steps.taken(), testing::ElementsAre("shops_data.json"));
    EXPECT_EQ(player.shop.nuts_count(), 0);
    EXPECT_GT(player.shop.squirrel_hunger(), 50);
}

// Fullness is asked before the nuts, and every tap on food while she is full is counted, also over her phrase.
TEST(Cafe, AFullSquirrelRefusesWithPhrasesThatNeverRepeatAndCountsEveryTap) {
    // There are no nuts either, so if the nuts were asked first, a line about missing nuts would
    // be heard instead of a phrase about being full.
    Diner player(0, 95, HubTutorial::done);
    player.enter(Room::cafe);
    player.wait(seconds(8));
    player.forget_events();
    std::vector<std::string> phrases;
    for (int phrase = 0; phrase < 7; ++phrase) {
        // The first tap starts a phrase and the second falls into it. Seven rounds therefore make
        // 14 counted taps but only 7 phrases.
        player.tap(player.middle_card()->position);
        player.tap(player.middle_card()->position);
        EXPECT_EQ(player.game().find<CafeSquirrel>()->animation(), "action_no") << "she shakes her head";
        // The phrase has to end before the next round, or that round's first tap would fall into
        // it and start none.
        ASSERT_TRUE(player.wait_until([&] { return !player.game().exists<Voice>(); }, seconds(8)));
        const auto voices = player.seen("voice");
        phrases.insert(phrases.end(), voices.begin(), voices.end());
        // Each round's voices are taken over once. Without this the next round would collect the
        // earlier phrases again and the count of 7 would be wrong.
        player.forget_events();
    }
    ASSERT_EQ(phrases.size(), 7U) << "a tap over a phrase starts none";
    // Only neighbours are compared: a phrase may come back later, just not straight after itself.
    for (std::size_t i = 1; i < phrases.size(); ++i) EXPECT_NE(phrases[i], phrases[i - 1]) << "phrase " << i;
    EXPECT_THAT((std::vector<std::string>{"gm_full_1", "gm_full_2", "cg_shop_12_let"}), IsSubsetOf(phrases));
    EXPECT_FALSE(player.game().exists<ShopPurchaseDialog>());
    player.tap(*player.game().find<ShopCloseButton>());
    ASSERT_TRUE(player.wait_until([&] { return player.room() == Room::hub; }, seconds(2)));
    EXPECT_THAT(player.analytics("shop_behavior*0"), Contains(HasSubstr(R"("null_purch_num":"14")")));
    // The 14 taps are in the record by now, and the visit's own count stands at zero again.
    EXPECT_EQ(player.game().state<ShopVisit>().cafe_attempts_buy_after_100_percent, 0);
}

TEST(Cafe, TooFewNutsAreNamedOnceAndNoneAtAllOtherwise) {
    struct Case {
        int nuts;
        const char* line;
    };
    // Against a price of 2, one nut is one short and no nuts are two short, and each case has its
    // own line.
    for (const Case& short_of : {Case{1, "gm_tutorial_more_1"}, Case{0, "gm_tutorial_more_2"}}) {
        // At 95 she refuses food as full, so 94 is the highest whole fullness at which the nuts
        // get asked about.
        Diner player(short_of.nuts, 94, HubTutorial::done);
        player.enter(Room::cafe);
        player.wait(seconds(8));
        player.bring_to_middle(2);
        player.forget_events();
        player.tap(player.card(2)->position);
        player.tap(player.card(2)->position);
        // Compares the whole list, so the second tap must have added no line.
        EXPECT_EQ(player.seen("voice"), std::vector<std::string>{short_of.line}) << short_of.nuts << " nuts";
        EXPECT_FALSE(player.game().exists<ShopPurchaseDialog>());
    }
}

// A dear food for a nearly full squirrel: the fullness stops at full, the price is paid whole, and the card shows the
// next food of its price only after a pause in which it cannot be bought.
TEST(Cafe, APurchasePastFullStopsAtFullAndTheCardTakesItsNextFoodAfterAPause) {
    // The food adds 36, and 90 + 36 = 126 is cut to 100. The price of 4 takes every nut.
    Diner player(4, 90, HubTutorial::done);
    // Read before entering, because building the card takes this food and moves the offer on to
    // another.
    const int first_food = player.shop.food_at_price(4, false);
    player.enter(Room::cafe);
    player.wait(seconds(8));
    const int offered = player.card(4)->food;
    EXPECT_EQ(offered, first_food) << "the card takes the food on offer";
    EXPECT_NE(player.shop.food_at_price(4, false), offered) << "and the offer moves on";
    player.bring_to_middle(4);
    player.tap(player.card(4)->position);
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<ShopPurchaseDialog>(); }, 2));
    player.wait(10);
    player.tap(player.game().find<ShopPurchaseDialog>()->ok_button()->position);
    // Checked with no wait after the tap on OK: the shop's numbers change at once, while the
    // animations below take their time.
    EXPECT_EQ(player.shop.nuts_count(), 0);
    EXPECT_EQ(player.shop.squirrel_hunger(), Shop::full);
    // The visit's total and the analytics keep the food's full 36, not the 10 that still fitted.
    // The tutorial's meal differs, as it is reported by the amount added.
    EXPECT_EQ(player.game().state<ShopVisit>().cafe_bought_items_hunger, 36);
    EXPECT_THAT(player.analytics("shop_behavior*0"),
                Contains(HasSubstr(fmt::format(R"("spr_item_{}+4":"90_36")", offered))));
    EXPECT_EQ(player.game().find<CafeSquirrel>()->animation(), "action_cafe");
    ASSERT_TRUE(player.card(4)->purchased);
    // The old dialog has to be gone first, or the check after the next tap would find it and fail.
    ASSERT_TRUE(player.wait_until([&] { return !player.game().exists<ShopPurchaseDialog>(); }, seconds(1)));
    // Pays the price back into the purse, so that a lack of nuts is not what keeps the dialog
    // shut.
    player.shop.change_nuts_amount(4);
    player.tap(player.card(4)->position);
    EXPECT_FALSE(player.game().exists<ShopPurchaseDialog>()) << "nothing to buy until the next food shows";

    // The bought food travels to the table. Once it has landed, the card has to be for sale again
    // with another food.
    const auto food = player.game().find<FoodOnTable>();
    ASSERT_TRUE(player.wait_until([&] { return !food->on_path(); }, seconds(2)));
    EXPECT_EQ(food->position, FoodOnTable::table_place);
    EXPECT_FALSE(player.card(4)->purchased);
    EXPECT_NE(player.card(4)->food, offered);
    // The bar shows its own value, which may trail the shop's, so it gets 30 frames to catch up.
    EXPECT_TRUE(player.wait_until([&] { return player.game().find<FullnessBar>()->shown == Shop::full; }, 30));
    EXPECT_TRUE(player.wait_until([&] { return player.game().find<CafeSquirrel>()->animation() == "idle_cafe"; }));
    EXPECT_THAT(player.seen("sound"), Contains("co20_yummi"));
}

TEST(Cafe, SheWaitsAndEatsInEveryCostume) {
    Diner player(0, 50, HubTutorial::done);
    for (int costume = 0; costume <= last_costume; ++costume) {
        // Bought for 0 because this child has no nuts, and before it is worn.
        player.shop.buy_costume(costume, 0);
        player.shop.wear(costume);
        player.enter(Room::cafe);
        player.wait();
        // Looked up again in every round, since the cafe has been entered anew with another
        // costume.
        const auto squirrel = player.game().find<CafeSquirrel>();
        EXPECT_EQ(squirrel->animation(), "idle_cafe");
        // Starts the meal directly, without a purchase, so neither nuts nor fullness limit the
        // number of rounds.
        squirrel->eat();
        EXPECT_TRUE(player.wait_until([&] { return squirrel->animation() == "idle_cafe"; }, seconds(5))) << costume;
    }
    EXPECT_TRUE(player.take_faults().empty());
}

TEST(Cafe, TheBarsSmileChangesAt26And51And75And95) {
    // The pairs stand on both sides of each change. 25.9 still gives the first smile, so the
    // fullness is not rounded first, which would make it 26 and the second smile.
    const std::pair<double, int> smiles[] = {{0, 1},  {25.9, 1}, {26, 2}, {50, 2}, {51, 3},
                                             {74, 3}, {75, 4},   {94, 4}, {95, 5}, {100, 5}};
    for (const auto& [fullness, smile] : smiles) EXPECT_EQ(FullnessBar::smile_for(fullness), smile) << fullness;
}

TEST(Cafe, TheHintShowsTheWayOutFrom80OrWithNoNutsAndOtherwiseTheDearestFoodThatFits) {
    struct Case {
        int nuts;
        int fullness;
        int price;  // of the card pointed at; 0 for the close button
    };
    // With 20 of fullness and 10 nuts the food for 4 fits, as 20 + 36 = 56. At 79 it would reach
    // 115, so the hint falls back to the food for 2. With 3 nuts the purse sets the limit, and
    // without nuts the way out is shown even to a hungry squirrel.
    for (const Case& hint : {Case{10, 80, 0}, Case{0, 20, 0}, Case{10, 79, 2}, Case{3, 20, 3}, Case{10, 20, 4}}) {
        Diner player(hint.nuts, hint.fullness, HubTutorial::done);
        player.enter(Room::cafe);
        ASSERT_TRUE(player.wait_until([&] { return player.game().exists<TapHand>(); }, seconds(20)));
        const Vec2 at = player.game().find<TapHand>()->position;
        const Vec2 expected =
            hint.price == 0 ? player.game().find<ShopCloseButton>()->position : player.card(hint.price)->position;
        // The hand only has to be near its target, not exactly on its position.
        EXPECT_LT(distance(at, expected), 80) << hint.nuts << " nuts, fullness " << hint.fullness;
    }
}

TEST(CafeTutorial, WhileItCoversTheCafeOnlyTheMiddleCardTakesATouchAndTheRowFollowsNoDrag) {
    // Five nuts would pay for the food for 2 as well, so it is not the price that keeps that card
    // from answering.
    Diner player(5, 40, HubTutorial::cafe_due);
    player.enter(Room::hub);
    player.wait();
    ASSERT_TRUE(player.follow_hints_to(Room::cafe, seconds(30)));
    player.wait(2);
    ASSERT_TRUE(player.game().exists<TapBlocker>());
    player.tap(*player.game().find<ShopCloseButton>());
    player.tap(player.card(2)->position);
    player.drag({{512, 310}, {300, 310}});
    player.wait(seconds(1));
    EXPECT_EQ(player.room(), Room::cafe);
    // Position 0 keeps the cheapest food in the middle, which the last tap relies on to open the
    // dialog.
    EXPECT_EQ(player.game().find<ShopCarousel>()->position, 0) << "neither the tap nor the drag moves the row";
    player.tap(player.card(1)->position);
    EXPECT_TRUE(player.game().exists<ShopPurchaseDialog>()) << "the cheapest food is bought";
}

TEST(CafeTutorial, IsNotStartedWithoutANutOrForAFullSquirrelAndLeavesAnyOtherRoom) {
    // Each pair breaks one condition only: the first child is hungry but has no nut, the second
    // has nuts but a full squirrel.
    for (const auto& [nuts, fullness] : {std::pair{0, 40}, std::pair{3, 95}}) {
        Diner player(nuts, fullness, HubTutorial::cafe_due);
        player.enter(Room::hub);
        player.wait();
        EXPECT_FALSE(player.game().exists<CafeTutorial>()) << nuts << " nuts, fullness " << fullness;
    }
    Diner player(3, 40, HubTutorial::cafe_due);
    player.enter(Room::hub);
    player.wait();
    ASSERT_TRUE(player.game().exists<CafeTutorial>());
    player.enter(Room::showroom);
    player.wait();
    EXPECT_FALSE(player.game().exists<CafeTutorial>());
    // Leaving for another room ends the tutorial but not its stage, so the next suitable entry to
    // the hub can start it again.
    EXPECT_EQ(player.shop.hub_tutorial_stage(), HubTutorial::cafe_due) << "it comes again";
}

// A child who has skipped the showroom's tutorial is led all the way too, not left in a silent cafe.
TEST(CafeTutorial, AlsoLeadsAChildWhoComesBeforeTheShowroomsTutorial) {
    Diner player(2, 50, HubTutorial::showroom_due);
    player.enter(Room::hub);
    ASSERT_TRUE(player.follow_hints_to(Room::cafe, seconds(30)));
    ASSERT_TRUE(player.follow_hints_until([&] { return player.game().exists<ShopPurchaseDialog>(); }, seconds(30)));
    // Kept for the check below: a dialog on its way out may still exist, so closing() is asked of
    // this very one.
    const auto dialog = player.game().find<ShopPurchaseDialog>();
    player.wait(10);
    player.tap(dialog->cancel_button()->position);
    player.tap({100, 450});
    player.back();
    player.wait(10);
    EXPECT_FALSE(dialog->closing()) << "OK is the only way on";
    ASSERT_TRUE(player.follow_hints_until([&] { return left_the_cafe(player); }, seconds(60)));
    EXPECT_EQ(player.shop.hub_tutorial_stage(), HubTutorial::done);
    // Two nuts less the one for the lesson's meal, so the refused attempts to cancel cost nothing.
    EXPECT_EQ(player.shop.nuts_count(), 1);
    player.wait();
    player.tap(*player.game().find<HomeButton>());
    player.wait(seconds(1));
    // Home works again once the lesson is over, and the tap is logged in the same record as the
    // lesson's steps.
    EXPECT_THAT(player.analytics("shop_enter_undefined"), Contains(HasSubstr("button_bome")));
}

}  // namespace
}  // namespace tt

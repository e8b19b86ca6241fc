/*
 * Plays the showroom, from the tutorial of a first visit to buying, wearing and leaving. Shopper
 * moves the saved stage past the tutorial before entering, while a plain Player with a fresh save
 * meets the tutorial. Inside, the wardrobe button brings up the costume cards; a card has to be
 * brought to the front before a tap on it tries to buy. Results are read from the shop's state and
 * from the recorded rooms, voices and analytics.
 */
#include <gmock/gmock.h>

#include "core/hints/hands.h"
#include "core/overlays/ending_leaf.h"
#include "hub/common/hub_buttons.h"
#include "hub/common/purchase_dialog.h"
#include "hub/showroom/showroom_parts.h"
#include "hub/showroom/showroom_tutorial.h"
#include "progress/prices.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"
#include "progress/tracks.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::IsSubsetOf;

// Starts at 1 because costume 0 is her own fur, which is not bought. An owned costume adds 1.
int costumes_owned(const Shop& shop) {
    int owned = 0;
    for (int costume = 1; costume <= last_costume; ++costume) owned += shop.owns_costume(costume);
    return owned;
}

// A child who has been through the showroom's tutorial and comes with nuts.
struct Shopper : Player {
    // The stage has to be set before the room is entered, since the showroom would otherwise begin
    // its tutorial with its own prices and rules. The entry stays among the events, so rm_mg_21
    // can be found in seen("room").
    explicit Shopper(int nuts, PlayerSetup setup = {}) : Player(std::move(setup)) {
        shop.set_hub_tutorial_stage(HubTutorial::cafe_due);
        shop.change_nuts_amount(nuts);
        enter(Room::showroom);
    }

    // The button may take up to a second to appear. The frame run after the tap lets the cards be
    // made.
    void open_wardrobe() {
        EXPECT_TRUE(wait_until([&] { return game().exists<WardrobeButton>(); }, seconds(1)));
        tap(*game().find<WardrobeButton>());
        wait();
    }
    // Cards exist only while the wardrobe is open; with it closed the Ref is empty, so the tests
    // ask again after opening it.
    Ref<CostumeCard> card(int costume) const {
        for (const auto& card : game().all<CostumeCard>()) {
            if (card->costume == costume) return card;
        }
        return {};
    }

    Shop& shop = game().state<Shop>();
};

TEST(Showroom, ATutorialLeadsAFirstFinishOfTwoToAFirstCostumeAndOnToTheNextLevel) {
    for (const bool sound : {true, false}) {
        Player player({.sound = sound});
        const Shop& shop = player.game().state<Shop>();
        player.game().state<Progress>().open_level(Room::rescue_2);
        player.enter(Room::end_of_level, set_of(Room::rescue_2));
        ASSERT_TRUE(player.follow_hints_to(Room::showroom)) << "sound " << sound;
        // Read on arrival, before the tutorial's gift of ten.
        const int nuts_before = shop.nuts_count();
        const Room next = player.game().state<Progress>().next_or_random_level();
        ASSERT_TRUE(player.follow_hints_to(next)) << "sound " << sound;

        EXPECT_EQ(shop.hub_tutorial_stage(), HubTutorial::cafe_due);
        EXPECT_EQ(shop.nuts_count(), nuts_before) << "the gift of ten bought one costume";
        EXPECT_EQ(costumes_owned(shop), 1);
        EXPECT_TRUE(shop.owns_costume(shop.selected_skin()) && shop.selected_skin() != 0) << "she wears it";
        // Each of these lines must have been heard, in any order and among others. The silent run
        // expects them as well, so voices are recorded even when they make no sound.
        const std::vector<std::string> lines{"cg_shop_3",       "gm_tutorial_1_change", "cg_shop_6_let",
                                             "gm_tutorial_buy", "cg_shop_7_let",        "gm_play_1"};
        EXPECT_THAT(lines, IsSubsetOf(player.seen("voice")));
        EXPECT_THAT(player.analytics("get_nuts"), Contains(testing::HasSubstr("tutorial_showroom_v2_reward")));
    }
}

TEST(Showroom, TheHintsBuyWhatTheNutsCoverAndThenLeadBackToTheHub) {
    for (const bool sound : {true, false}) {
        // Enough for two costumes but not for three: two at the lowest price of 5 leave 2 nuts.
        Shopper player(12, {.sound = sound});
        ASSERT_TRUE(
            player.follow_hints_until([&] { return !player.seen("room").empty() && player.room() != Room::showroom; }));
        // An unbuilt room is the only fault accepted on the way out.
        for (const std::string& fault : player.take_faults()) EXPECT_THAT(fault, testing::HasSubstr("unbuilt room"));
        const auto rooms = player.seen("room");
        // The entry that follows the showroom's own is the room she left for.
        EXPECT_EQ(*(std::ranges::find(rooms, "rm_mg_21") + 1), "rm_hub");
        EXPECT_LT(player.shop.nuts_count(), 5) << "no costume costs less than 5";
        EXPECT_EQ(costumes_owned(player.shop), 2);
        EXPECT_THAT(player.analytics("shop_behavior*0"), Contains(testing::HasSubstr("total_purch+2")));
    }
}

// The home is furnished and the squirrel is full, so that the home's hints offer only the showroom and play.
TEST(Showroom, FromTheHomeTheHintsLeadThroughTheShowroomAndBackUntilTheyPointAtPlay) {
    for (const bool sound : {true, false}) {
        Player player({.sound = sound});
        Shop& shop = player.game().state<Shop>();
        shop.set_hub_tutorial_stage(HubTutorial::done);
        shop.finish_furniture_tutorial();
        // A full squirrel gives the hints no reason to lead to the cafe.
        shop.set_squirrel_hunger(Shop::full);
        for (const auto& [type, price] : furniture_types) {
            // Bought at a price of 0, so that no wish for furniture is left and the 20 nuts go to
            // costumes alone.
            for (int variant = 1; variant <= furniture_variants; ++variant) shop.buy_furniture(type, variant, 0);
        }
        shop.change_nuts_amount(20);
        const Room next = player.game().state<Progress>().next_or_random_level();
        player.enter(Room::hub);
        // Three times the usual limit, because the way goes through the showroom and back home
        // before the level.
        ASSERT_TRUE(player.follow_hints_to(next, 3 * Player::long_enough)) << "sound " << sound;
        const auto rooms = player.seen("room");
        EXPECT_EQ(std::ranges::count(rooms, "rm_mg_21"), 1);
        EXPECT_EQ(*(std::ranges::find(rooms, "rm_mg_21") + 1), "rm_hub") << "back home from the showroom";
        // A lower bound, since the number depends on the prices of the costumes chosen: 20 nuts
        // would pay for four at 5.
        EXPECT_GE(costumes_owned(shop), 2);
        EXPECT_LT(shop.nuts_count(), 5) << "nothing left to buy";
    }
}

TEST(Showroom, AnOwnedCostumeIsPutOnAgainAndAnUnaffordableOneIsRefusedOnlyInSilence) {
    // Three nuts are less than the cheapest costume costs.
    Shopper player(3);
    player.wait(seconds(6));  // the greeting is over
    player.open_wardrobe();
    player.tap(*player.card(0));
    EXPECT_EQ(player.shop.selected_skin(), 0);
    EXPECT_FALSE(player.game().exists<CostumeCard>()) << "putting on closes the wardrobe";
    EXPECT_EQ(player.game().find<ShowroomSquirrel>()->animation(), "hi");

    player.open_wardrobe();
    // The first tap only moves the card to the front. The tap that tries to buy has to wait until
    // the card is active and the row has stopped.
    player.tap(player.card(1)->position);
    ASSERT_TRUE(
        player.wait_until([&] { return player.card(1)->active && !player.game().find<ShopCarousel>()->scrolling(); }));
    player.forget_events();
    // Two taps in a row must give one refusal, and the list is exact because the events were
    // forgotten just before.
    player.tap(player.card(1)->position);
    player.tap(player.card(1)->position);
    EXPECT_EQ(player.seen("voice"), std::vector<std::string>{"cg_shop_4"}) << "not over itself";
    EXPECT_FALSE(player.game().exists<ShopPurchaseDialog>());
}

TEST(Showroom, AHiddenCostumeIsBroughtInByADragTowardsItsSideAndThenBought) {
    struct Case {
        int costume;
        double row_position;  // at the start
        double hand_heads;    // -1 left, 1 right
    };
    // With the row at its start, costume 10 lies beyond the right edge, so the hand drags to the
    // left. With the row at 12, costume 1 lies beyond the left edge and the hand drags to the
    // right.
    for (const Case& hidden : {Case{10, 0, -1}, Case{1, 12, 1}}) {
        Shopper player(5);
        for (int costume = 1; costume <= last_costume; ++costume) {
            // With the others bought for nothing, the hidden costume is the only one the hints can
            // offer, and its price takes the five nuts exactly.
            if (costume != hidden.costume) player.shop.buy_costume(costume, 0);
        }
        player.wait(seconds(6));
        player.open_wardrobe();
        // Moves the row directly, without a drag; a card's visibility follows on the next frame.
        player.game().find<ShopCarousel>()->position = hidden.row_position;
        player.wait();
        ASSERT_FALSE(player.card(hidden.costume)->visible);
        ASSERT_TRUE(player.wait_until([&] { return player.game().exists<DragHand>(); }, seconds(8)));
        const auto hand = player.game().find<DragHand>();
        const double hand_from = hand->position.x;
        // The direction can be judged only once the hand has left its starting point.
        ASSERT_TRUE(player.wait_until([&] { return hand->position.x != hand_from; }, seconds(2)));
        // copysign keeps only the sign of the movement, giving -1 for left and 1 for right.
        EXPECT_EQ(std::copysign(1.0, hand->position.x - hand_from), hidden.hand_heads);
        EXPECT_TRUE(player.follow_hints_until([&] { return player.shop.owns_costume(hidden.costume); }))
            << "costume " << hidden.costume;
        EXPECT_EQ(player.shop.nuts_count(), 0);
    }
}

TEST(Showroom, TheTutorialsPricesAndRulesHoldOnlyWhileItRuns) {
    Player player;
    Shop& shop = player.game().state<Shop>();
    player.enter(Room::showroom);
    // The tutorial's gift, which at a price of 10 pays for exactly one costume.
    ASSERT_TRUE(player.wait_until([&] { return shop.nuts_count() == 10; }, seconds(10)));
    player.tap(*player.game().find<WardrobeButton>());
    player.wait();
    const auto cards = player.game().all<CostumeCard>();
    for (const auto& card : cards) {
        EXPECT_EQ(card->price, card->costume == 0 ? 0 : 10) << "costume " << card->costume;
    }
    player.tap(cards.at(0)->position);
    player.back();
    player.wait(2);
    EXPECT_TRUE(player.game().exists<CostumeCard>()) << "her own fur is not on offer, and the back key is kept";
    EXPECT_EQ(player.game().find<WardrobeCloseButton>()->visible, false);

    ASSERT_TRUE(player.follow_hints_until([&] { return shop.owns_costume(1); }));
    // The shop's close button comes only after the purchase, and it is waited for again below
    // until it is fully shown.
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<ShopCloseButton>(); }));
    player.back();
    player.wait(2);
    EXPECT_FALSE(player.game().exists<LeafTransition>()) << "the back key never leaves the tutorial";
    ASSERT_TRUE(player.wait_until([&] { return player.game().find<ShopCloseButton>()->alpha == 1; }));
    // Leaves the room changes to be counted from the first press on, so that a single entry proves
    // the second press did nothing.
    player.forget_events();
    player.tap(*player.game().find<ShopCloseButton>());
    player.wait(10);
    player.tap(*player.game().find<ShopCloseButton>());
    ASSERT_TRUE(player.wait_until([&] { return player.room() != Room::showroom; }, seconds(3)));
    EXPECT_EQ(player.seen("room").size(), 1U) << "a second press makes no second change of room";

    // The stage was saved during the first visit, so this one runs without the tutorial and with
    // the usual prices.
    player.enter(Room::showroom);
    player.wait();
    EXPECT_FALSE(player.game().exists<ShowroomTutorial>());
    player.game().find<Showroom>()->open_wardrobe();
    for (const auto& card : player.game().all<CostumeCard>()) {
        // An owned card compares 0 with 0, so only the prices of costumes still for sale are
        // checked.
        EXPECT_EQ(card->owned ? 0 : card->price, card->owned ? 0 : costume_price(card->costume)) << card->costume;
    }
}

TEST(Showroom, LeavingReportsTheTimeThePurchasesAndTheShareOfTheVisitsNutsSpent) {
    Shopper player(20);
    // Set by hand as the base of the percentage: the costume costs 5, and 5 of 20 is the 25
    // expected below.
    player.game().state<ShopVisit>().shop_total_nuts = 20;
    player.wait(seconds(12));
    player.open_wardrobe();
    player.tap(player.card(1)->position);
    ASSERT_TRUE(
        player.wait_until([&] { return player.card(1)->active && !player.game().find<ShopCarousel>()->scrolling(); }));
    player.tap(player.card(1)->position);
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<ShopPurchaseDialog>(); }));
    player.wait(10);
    player.tap(player.game().find<ShopPurchaseDialog>()->ok_button()->position);
    ASSERT_TRUE(player.shop.owns_costume(1));
    // A tap on the close button would be stopped by the cover that the purchase leaves for a
    // moment.
    ASSERT_TRUE(player.wait_until([&] { return !player.game().exists<TapBlocker>(); }));
    player.tap(*player.game().find<ShopCloseButton>());
    ASSERT_TRUE(player.wait_until([&] { return player.room() != Room::showroom; }, seconds(1)));
    player.take_faults();

    EXPECT_THAT(player.analytics("shops_all_session"), Contains(testing::HasSubstr("spr_costume_1_1")));
    EXPECT_THAT(player.analytics("shop_behavior*0"), Contains(testing::HasSubstr("costum_1+5")));
    EXPECT_THAT(player.analytics("shop_behavior*0"), Contains(testing::HasSubstr("total_purch+1")));
    EXPECT_THAT(player.analytics("shop_behavior*0"), Contains(testing::HasSubstr(R"("shop_showroom":"25")")));
    EXPECT_THAT(player.analytics("counts_all_session"), Contains(testing::HasSubstr("spent_")));
    EXPECT_EQ(player.game().state<ShopVisit>().shop_total_spent_nuts, 5);
}

TEST(Showroom, ItsTutorialMadeElsewhereLeavesAtOnceAndGivesNothing) {
    Player player(Room::empty_template);
    // In a room that is not the showroom the tutorial must remove itself, without the gift of ten
    // and without moving the saved stage.
    player.game().create<ShowroomTutorial>();
    player.wait(seconds(2));
    EXPECT_FALSE(player.game().exists<ShowroomTutorial>());
    EXPECT_EQ(player.game().state<Shop>().nuts_count(), 0);
    EXPECT_EQ(player.game().state<Shop>().hub_tutorial_stage(), HubTutorial::showroom_due);
}

// Costumes 0, 1, 6 and 7 keep her shape and greet alike; each other costume has its own greeting.
TEST(Showroom, EachCostumeGreetsAndRestsInItsOwnAnimation) {
    Shopper player(0);
    const auto squirrel = player.game().find<ShowroomSquirrel>();
    for (int costume = 0; costume <= last_costume; ++costume) {
        // Called directly, so no costume has to be owned or bought.
        squirrel->greet(costume);
        const bool plain = costume == 0 || costume == 1 || costume == 6 || costume == 7;
        // Costume 5, for example, greets with hi_costum5 and then rests in idle_costum5.
        EXPECT_EQ(squirrel->animation(), plain ? std::string("hi") : "hi_costum" + std::to_string(costume));
        // The greeting gives way to the resting animation by itself; the next costume is tried
        // only after that.
        EXPECT_TRUE(player.wait_until([&] { return squirrel->animation().starts_with("idle"); }, seconds(5)));
        EXPECT_EQ(squirrel->animation(), plain ? std::string("idle") : "idle_costum" + std::to_string(costume));
    }
    EXPECT_TRUE(player.take_faults().empty()) << "every skin and animation is in the skeleton";
}

}  // namespace
}  // namespace tt

/*
 * Checks the shop's nuts, purchases, cafe and tutorials, mostly by writing a save and launching on
 * it. Repairs, refunds, skipped tutorials and the invitation are settled at launch, so a test that
 * changes saved data has to relaunch before it looks. Shop also reads Progress and Remote, which
 * some tests set first.
 */
#include "progress/shop.h"

#include <gmock/gmock.h>

#include "core/remote.h"
#include "progress/progress.h"
#include "support/launches.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ShopTest : testing::Test, Launches {
    // Replaces the shop's save only; progress made earlier in the same test stays. The returned
    // reference is for the game launched here.
    Shop& launch_with(const char* json) {
        SaveMap save(storage, "shops_data.json");
        static_cast<SaveValue&>(save) = SaveValue::from_json(json).value();
        save.save();
        return relaunch().state<Shop>();
    }
};

TEST_F(ShopTest, NutsStayBetweenNoneAndTheLimit) {
    auto& shop = launch_with(R"({"nuts_count": 3})");
    // Three nuts cannot pay five: the whole change is refused and no event is sent, instead of
    // stopping at zero.
    EXPECT_FALSE(shop.change_nuts_amount(-5));
    EXPECT_THAT(events, ElementsAre());

    struct Step {
        int amount;
        NutLimit limit;
        int count;
    };
    // From 3 the count goes to 0, then 210 is cut to 200, and 5 more pass the limit to 205. Adding
    // 1 under the usual limit neither raises 205 nor pulls it back to 200, and taking 10 gives
    // 195.
    for (const auto& [amount, limit, count] : {Step{-3, NutLimit::usual, 0},
                                               {210, NutLimit::usual, 200},
                                               {5, NutLimit::ignored, 205},
                                               {1, NutLimit::usual, 205},
                                               {-10, NutLimit::usual, 195}}) {
        EXPECT_TRUE(shop.change_nuts_amount(amount, limit));
        EXPECT_EQ(shop.nuts_count(), count);
    }
    // Spent nuts add up over the steps: 3 and 10.
    EXPECT_THAT(take_events().back(), HasSubstr(R"({"spent_nuts":"13"})"));

    relaunch().state<Shop>().nuts_source = "end_level";
    state<Shop>().change_nuts_amount(1);
    EXPECT_EQ(state<Shop>().nuts_count(), 196);
    // Earned nuts count what was given, not what fitted: 210, 5 and 1 before the relaunch and 1
    // after it make 217.
    EXPECT_THAT(events, ElementsAre(R"(0_1.29.10+players_all_session {"earn_nuts":"217"})",
                                    R"(0_1.29.10+get_nuts {"end_level":""})"));
}

TEST_F(ShopTest, PurchasesAreKeptAndOnlyMadeWithEnoughNuts) {
    auto& before = launch_with(R"({"nuts_count": 14})");
    // Of 14 nuts 7 are left, too few for the costume at 10 but just enough for the sofa at 7. The
    // purchase also puts the costume on, as selected_skin shows after the relaunch.
    EXPECT_TRUE(before.buy_costume(2, 7));
    EXPECT_FALSE(before.buy_costume(3, 10));
    EXPECT_TRUE(before.buy_furniture("spr_sofa_", 2, 7));

    auto& shop = relaunch().state<Shop>();
    EXPECT_EQ(shop.nuts_count(), 0);
    EXPECT_EQ(shop.selected_skin(), 2);
    EXPECT_TRUE(shop.owns_costume(2) && shop.owns_furniture("spr_sofa_", 2));
    EXPECT_FALSE(shop.owns_costume(3) || shop.owns_furniture("spr_sofa_", 1));
}

TEST_F(ShopTest, AMapOfTheWrongShapeIsRepairedToThatOfANewPlayer) {
    const std::string fresh = state<Shop>().shops_file.to_json();
    EXPECT_EQ(state<Shop>().squirrel_hunger(), 50);
    for (const char* json :
         {R"({"nuts_count": [], "map_showroom": 1, "map_interrior": "", "cafe_hub": 3})",
          R"({"nuts_count": -4, "map_showroom": {"3": 2, "0": "x"}, "last_shop_invite": 5})",
          R"({"cafe_hub": {"squirrel_hunger": "a", "price_1": [], "price_2": [99], "price_3": 1}})"}) {
        // Comparing the whole file shows that wrong values are replaced and also that no stray
        // keys stay behind.
        EXPECT_EQ(launch_with(json).shops_file.to_json(), fresh) << json;
    }
}

TEST_F(ShopTest, FoodOfTheOlderCafeIsRefundedOnce) {
    // Foods 1 and 3 are marked as owned and bring 6 nuts together, while 4 is not. The refund may
    // pass the usual limit of 200.
    EXPECT_EQ(launch_with(R"({"nuts_count": 200, "map_cafe": {"1": 1, "3": 1, "4": 0}})").nuts_count(), 206);
    EXPECT_EQ(relaunch().state<Shop>().nuts_count(), 206);
}

TEST_F(ShopTest, OutgrownTutorialsAreSkippedAtLaunch) {
    // Reaching a level does not skip a tutorial by itself here; the relaunch does.
    const auto launch_at = [&](Room reached) -> Shop& {
        state<Progress>().open_level(reached);
        return relaunch().state<Shop>();
    };
    EXPECT_EQ(launch_at(Room::rescue_2).hub_tutorial_stage(), HubTutorial::showroom_due);
    EXPECT_EQ(launch_at(Room::rescue_7).hub_tutorial_stage(), HubTutorial::cafe_due);
    EXPECT_FALSE(state<Shop>().furniture_tutorial_done());
    // Progress still stands at rescue_7, where the tutorial was not done, so the chosen lamp alone
    // must settle it. The empty save below takes that away again.
    EXPECT_TRUE(launch_with(R"({"map_interrior_chosen": {"spr_lamp_": 2}})").furniture_tutorial_done());
    EXPECT_FALSE(launch_with("{}").furniture_tutorial_done());
    EXPECT_TRUE(launch_at(Room::rescue_8).furniture_tutorial_done());
}

TEST_F(ShopTest, TheInvitationComesOnceADayUntilItIsAccepted) {
    // An invitation from the day before allows a new one, and one from the current day does not. A
    // count of 1 stops it with no day saved.
    EXPECT_TRUE(launch_with(R"({"last_shop_invite": "2026-05-31T00:00:00"})").shop_invite);
    EXPECT_FALSE(launch_with(R"({"last_shop_invite": "2026-06-01T00:00:00"})").shop_invite);
    EXPECT_FALSE(launch_with(R"({"shop_invite_count": 1})").shop_invite);
}

TEST_F(ShopTest, TheSquirrelWishesForTheDearestFoodThatFits) {
    auto& shop = state<Shop>();
    // Nuts, fullness, satiety state and expected price. Either side can set the bound: 3 nuts
    // allow price 3 though there is much room, and fullness 82 allows only 2 though there are 10
    // nuts. Price 0 means no food can be wished for.
    for (const auto& [nuts, fullness, satiety_state, price] :
         {std::array{10, 50, 0, 4}, {10, 82, 0, 2}, {10, 92, 0, 0}, {10, 95, 2, 1}, {3, 10, 0, 3}, {0, 10, 0, 0}}) {
        // Adding the difference brings the count to exactly `nuts`, whatever the case before left.
        shop.change_nuts_amount(nuts - shop.nuts_count());
        shop.set_squirrel_hunger(fullness);
        state<Remote>().cafe_food_satiety_state = satiety_state;
        EXPECT_EQ(shop.best_affordable_price(), price) << nuts << " nuts at " << fullness;
    }
}

TEST_F(ShopTest, OffersRotateAndAskingForPriceZeroDisturbsNothing) {
    auto& shop = state<Shop>();
    shop.furniture_tutorial_due = true;
    const std::string before = shop.shops_file.to_json();
    EXPECT_EQ(shop.food_at_price(0), 1);
    EXPECT_EQ(shop.food_at_price(2, false), 15);
    // Neither call above may move an offer on or clear the furniture tutorial, so the saved file
    // must be the same to the letter.
    EXPECT_EQ(shop.shops_file.to_json(), before);
    EXPECT_TRUE(shop.furniture_tutorial_due);

    std::vector<int> offered;
    while (offered.size() < 7) offered.push_back(relaunch().state<Shop>().food_at_price(4));
    EXPECT_THAT(offered, ElementsAre(4, 10, 23, 24, 25, 26, 4));
}

TEST_F(ShopTest, GoingFromLevelToLevelMakesHungryOnceTheCafeIsKnown) {
    auto& shop = launch_with(R"({"cafe_hub": {"squirrel_hunger": 25}})");
    // grow_hungrier is told only the next room, so the room being left must be made current first.
    // Fullness carries over from one call to the next.
    const auto fullness_after = [&](Room room, Room next) {
        running->rooms.define(static_cast<int>(room), {});
        room_goto(*running, room);
        running->rooms.settle();
        shop.grow_hungrier(next);
        return shop.squirrel_hunger();
    };
    EXPECT_EQ(fullness_after(Room::end_of_level, Room::bushes), 25);
    shop.set_hub_tutorial_stage(HubTutorial::done);
    EXPECT_EQ(fullness_after(Room::end_of_level, Room::menu), 25);
    EXPECT_EQ(fullness_after(Room::hub, Room::bushes), 25);
    // Now both ends are right, so 25 drops by 10 to 15; the step from the clock to the outro then
    // costs 5. The earlier calls changed nothing because the tutorial was not done, the way led to
    // the menu, or it began in the hub.
    EXPECT_EQ(fullness_after(Room::end_of_level, Room::cooking_3), 15);
    EXPECT_EQ(fullness_after(Room::clock, Room::numbers_outro), 10);
}

}  // namespace
}  // namespace tt

#include <gmock/gmock.h>

#include "core/hints/hands.h"
#include "core/overlays/tap_blocker.h"
#include "hub/cafe/cafe_parts.h"
#include "hub/cafe/cafe_tutorial.h"
#include "hub/common/hub_buttons.h"
#include "hub/common/purchase_dialog.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"
#include "scene/home_button.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSubsetOf;

bool left_the_cafe(Player& player) {
    const auto rooms = player.seen("room");
    return std::ranges::count(rooms, "rm_mg_20") > 0 && player.room() != Room::cafe;
}

// A child with nuts and a squirrel this full, before or after the first meal.
struct Diner : Player {
    Diner(int nuts, int fullness, HubTutorial stage, PlayerSetup setup = {}) : Player(std::move(setup)) {
        shop.set_hub_tutorial_stage(stage);
        shop.finish_furniture_tutorial();
        shop.change_nuts_amount(nuts - shop.nuts_count());
        shop.set_squirrel_hunger(fullness);
        forget_events();
    }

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
    void bring_to_middle(int price) {
        tap(card(price)->position);
        ASSERT_TRUE(wait_until([&] { return card(price)->active && !game().find<ShopCarousel>()->scrolling(); }));
    }

    Shop& shop = game().state<Shop>();
};

TEST(CafeTutorial, LeadsFromTheHubThroughAFirstMealAndBackAndSwitchesHungerOn) {
    for (const bool sound : {false, true}) {
        Diner player(1, 40, HubTutorial::cafe_due, {.sound = sound});
        player.enter(Room::hub);
        player.wait();
        ASSERT_TRUE(player.game().exists<CafeTutorial>()) << "sound " << sound;
        player.back();
        player.tap(*player.game().find<HomeButton>());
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
        EXPECT_THAT(lines, IsSubsetOf(player.seen("voice")));
        for (const char* greeting_or_hint : {"cg_cafe_3", "cg_cafe_1", "cg_shop_1"})
            EXPECT_THAT(player.seen("voice"), testing::Not(Contains(greeting_or_hint)));
        const auto steps = player.analytics("shop_enter_undefined");
        for (const char* step : {"chose_meal_shop", "start_purchase", "approve_purchase", "chose_x"})
            EXPECT_THAT(steps, Contains(HasSubstr(step))) << step;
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
        EXPECT_GE(player.shop.squirrel_hunger(), 80) << "sound " << sound;
        EXPECT_LT(player.shop.nuts_count(), 10);
        EXPECT_THAT(player.seen("voice"), Contains("cg_shop_1"));
        EXPECT_THAT(player.seen("sound"), Contains("co20_eat"));
        EXPECT_THAT(player.analytics("shops_all_session"), Contains(HasSubstr("success")));
    }
}

}  // namespace
}  // namespace tt

/*
 * Plays the old furniture shop with and without sound by tapping fixed points of the room.
 * open_shop() has to come first in a test, since it creates the Player that shop() and
 * panel_open() look into. A look is bought by one tap on the panel, and the tests then follow the
 * nuts, the chosen look and the panel itself.
 */
#include <gmock/gmock.h>

#include "progress/shop.h"
#include "support/player.h"

namespace tt {
namespace {

constexpr Vec2 sofa{870, 300};
// The looks lie from left to right at x 246, 517 and 785, and these points hit something only
// while the panel is open.
constexpr Vec2 second_look{517, 225};
constexpr Vec2 third_look{785, 225};
constexpr Vec2 first_look{246, 225};
constexpr Vec2 close_button{920, 100};
constexpr Vec2 below_panel{512, 470};

class OldShopTest : public testing::TestWithParam<bool> {
protected:
    Player& open_shop(int nuts) {
        // The Player is built here because the sound setting comes from the test's parameter. The
        // nuts are added before the shop is entered.
        player.emplace(PlayerSetup{.sound = GetParam()});
        shop().change_nuts_amount(nuts);
        player->enter(Room::old_furniture_shop);
        player->wait(seconds(5));  // the greeting has ended
        return *player;
    }
    Shop& shop() const { return player->game().state<Shop>(); }
    // The panel has no state of its own to ask for, so it counts as open while its instance
    // exists.
    bool panel_open() const { return !player->instances("inter_shop_menu").empty(); }

    std::optional<Player> player;
};

TEST_P(OldShopTest, ALookBoughtIsChosenAnotherIsChosenAndThePanelCloses) {
    Player& child = open_shop(7);
    EXPECT_THAT(child.seen("voice"), testing::Contains("cg_shop"));
    child.tap(sofa);
    ASSERT_TRUE(panel_open());
    // One tap buys and chooses at once, and the look takes all 7 nuts.
    child.tap(second_look);
    child.wait();
    EXPECT_EQ(shop().nuts_count(), 0);
    EXPECT_TRUE(shop().owns_furniture("spr_sofa_", 2));
    EXPECT_EQ(shop().chosen_furniture("spr_sofa_"), 2) << "the hub shows it too";

    child.tap(third_look);  // 7 nuts that the child no longer has
    child.wait();
    EXPECT_THAT(child.seen("voice"), testing::Contains("cg_shop_4"));
    EXPECT_EQ(shop().chosen_furniture("spr_sofa_"), 2);

    // Choosing an owned look costs nothing, so it works with an empty purse.
    child.tap(first_look);
    child.wait();
    EXPECT_EQ(shop().chosen_furniture("spr_sofa_"), 1) << "the first look is always owned";
    EXPECT_EQ(shop().nuts_count(), 0);

    child.tap(close_button);
    child.wait();
    EXPECT_FALSE(panel_open());
    // Opens the panel once more, to close it in the other way.
    child.tap(sofa);
    child.tap(below_panel);
    child.wait();
    EXPECT_FALSE(panel_open()) << "closed by a tap beside it";
    EXPECT_THAT(child.analytics("shops_all_session"), testing::Contains(testing::HasSubstr("spr_sofa_2")));
}

TEST_P(OldShopTest, TheIdleHandPointsAtAPiece) {
    // Without a nut there is nothing to buy, yet the hand must still lead to a piece and open its
    // panel.
    Player& child = open_shop(0);
    ASSERT_TRUE(child.follow_hints_until([&] { return panel_open(); }, seconds(80)));
}

INSTANTIATE_TEST_SUITE_P(Sound, OldShopTest, testing::Bool());

}  // namespace
}  // namespace tt

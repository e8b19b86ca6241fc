/*
 * Acts on one state object of a player's game and reads the outcome from another, so a test fails
 * when two parts work alone but are not connected.
 */
#include <gtest/gtest.h>

#include "core/scenery/bag.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "support/player.h"

namespace tt {
namespace {

TEST(Wiring, GoingOnToTheNextLevelOpensItAndCarriesItsNumber) {
    Player player(Room::empty_template);
    go_to_next_level(player.game(), Room::rescue_12);

    // The journey holds the number of the level being entered, 13, not of the one passed in.
    EXPECT_EQ(player.game().state<Journey>().game_set, 13);
    EXPECT_EQ(player.game().state<Progress>().last_entered_level(), Room::rescue_13);
    EXPECT_TRUE(player.game().state<Progress>().is_open(Room::rescue_13));
    // Tutorials are skipped for progress made in earlier launches only.
    EXPECT_EQ(player.game().state<Shop>().hub_tutorial_stage(), HubTutorial::showroom_due);
}

TEST(Wiring, TheBagsSquirrelWearsTheChosenCostume) {
    Player player(Room::empty_template);
    player.game().state<Shop>().wear(5);
    EXPECT_EQ(player.game().state<Wardrobe>().skin(), "skin_5");
}

}  // namespace
}  // namespace tt

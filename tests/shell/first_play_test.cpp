/*
 * Plays a first launch by touch alone: a flag, the play button and the menu's card, then whatever
 * the hints point at, until the first rescue level opens and game_set has become 1.
 */
#include <gmock/gmock.h>

#include "localisation/language_player.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

TEST(FirstPlay, TouchesAloneLeadFromLaunchThroughTheIntroIntoNumberOne) {
    LanguagePlayer player({.language = ""});
    player.tap_flag("en");
    ASSERT_TRUE(player.wait_for(Room::parents));
    player.tap(*player.instances("btn_play_now").at(0));
    ASSERT_TRUE(player.wait_for(Room::menu));
    player.wait(seconds(2));
    player.tap(player.card());
    ASSERT_TRUE(player.follow_hints_to(Room::rescue_1));
    EXPECT_THAT(player.seen("room"), testing::IsSupersetOf({"rm_intro", "rm_map", "rm_freeze"}));
    EXPECT_EQ(player.game().state<Journey>().game_set, 1);
}

}  // namespace
}  // namespace tt

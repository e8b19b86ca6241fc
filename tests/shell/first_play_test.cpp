#include <gmock/gmock.h>

#include "shell/menu_player.h"

namespace tt {
namespace {

TEST(FirstPlay, TouchesAloneLeadFromLaunchThroughTheIntroIntoNumberOne) {
    Player player;
    player.wait(seconds(2));
    player.tap(MenuPlayer::middle_card);
    ASSERT_TRUE(player.follow_hints_to(Room::rm_g1_game));
    EXPECT_THAT(player.seen("room"), testing::IsSupersetOf({"rm_menu", "rm_intro", "rm_map", "rm_freeze"}));
    EXPECT_EQ(player.game().state<Journey>().game_set, 1);
}

}  // namespace
}  // namespace tt

/*
 * Drives the menu through its quit dialog, through a pause that sets the whole room aside, and
 * through the snowfall. Several checks hold a Ref across a change of room: it turns empty while
 * its object is out of the room, and whether it fills again tells a menu that was brought back
 * from one that was built anew.
 */
#include <gtest/gtest.h>

#include "core/overlays/dialog.h"
#include "core/sound/music.h"
#include "progress/shop.h"
#include "scene/pause.h"
#include "shell/menu/snowfall.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using enum Room;

TEST(QuitDialog, ClosesByTheBackKeyTheCrossOrAPressBesideIt) {
    const std::function<void(MenuPlayer&)> ways_out[] = {
        [](MenuPlayer& player) { player.back(); },
        [](MenuPlayer& player) { player.click("btnQClose"); },
        [](MenuPlayer& player) {
            player.tap({60, 60});
        },
    };
    MenuPlayer player;
    // One player goes through all three ways, so each must leave a menu where the back key opens
    // the dialog again.
    for (const auto& close : ways_out) {
        player.back();
        // The dialog must swallow this touch: the card under it may neither start a level nor
        // close the dialog.
        player.tap(player.card());
        ASSERT_TRUE(player.shows("quit"));
        close(player);
        EXPECT_EQ(player.game().count<Popup>(), 0);
        EXPECT_FALSE(player.shows("btnQuit") || player.shows("btnQClose"));
        EXPECT_EQ(player.room(), menu);
    }
}

TEST(QuitDialog, AfterYesNothingKeepsTheGameFromEnding) {
    for (const bool sound : {true, false}) {
        MenuPlayer player({}, {.sound = sound});
        player.back();
        player.tap(*player.instances("btnQuit").at(0));
        player.back();
        player.tap({60, 60});
        // With sound on, the game stays until the spoken goodbye has had its time; without sound
        // it ends at once. The back key and the tap before this must neither call off the quitting
        // nor start a second voice.
        EXPECT_EQ(player.game().has_quit(), !sound);
        player.wait(seconds(3));
        EXPECT_TRUE(player.game().has_quit());
        EXPECT_EQ(player.seen("voice").size(), 1U);
    }
}

TEST(Pause, BringsBackTheMenuAsItWasWithOnlyTheMusicPlayingMeanwhile) {
    MenuPlayer player({}, {.options = {.game = {.window = {1024, 768}}}});
    Game& game = player.game();
    const Ref<Instance> gear = player.instances("btn_menu_settings").at(0);
    const Vec2 gear_place = gear->position;
    const SoundHandle effect = play_sound(game, Sound::meadow);

    game.create<RoomPause>()->go(empty_template);
    game.find<Music>()->persistent = false;  // it would fall silent in that room
    EXPECT_TRUE(game.audio.is_paused(effect));
    EXPECT_FALSE(game.audio.is_paused(game.find<Music>()->sound));
    player.wait(5);
    EXPECT_FALSE(gear);

    game.find<RoomPause>()->go_back();
    player.wait();
    // The very Ref that was empty during the pause is good again, so this is the same gear and not
    // a new one in its place.
    ASSERT_TRUE(gear);
    EXPECT_EQ(gear->position, gear_place);
    EXPECT_FALSE(game.audio.is_paused(effect));
    EXPECT_FALSE(game.exists<RoomPause>() || game.rooms.keep);
}

TEST(Pause, AMenuThatLostItsFilesMeanwhileIsBuiltAnew) {
    MenuPlayer player;
    player.game().create<RoomPause>()->go(empty_template);
    player.wait();
    // Enters the room directly instead of calling go_back(). A single carousel then shows that the
    // menu set aside was not put back beside the new one.
    player.enter(menu);
    EXPECT_TRUE(player.instances("btn_menu_settings").at(0)->sprite());
    EXPECT_EQ(player.instances("menu_carousel").size(), 1U);
    EXPECT_FALSE(player.game().exists<RoomPause>());
}

TEST(Snowfall, FallsOverTheMenuAtNewYearWithoutPilingUp) {
    EXPECT_FALSE(MenuPlayer().shows("snowfall"));

    Player player({.remote_values = R"({"new_year_menu": 1})"});
    const auto snow = player.game().find<Snowfall>();
    ASSERT_TRUE(snow);
    player.wait(seconds(60));
    const int flakes = snow->flake_count();
    player.wait(seconds(60));
    EXPECT_GT(flakes, 200);
    // The second minute may change the number by 40 at most, so flakes must go about as fast as
    // they come: 300 after one minute allows 260 to 340 after two.
    EXPECT_NEAR(snow->flake_count(), flakes, 40);

    player.enter(empty_template);
    EXPECT_FALSE(snow);
}

}  // namespace
}  // namespace tt

/*
 * Opens the settings through the grown-up gate and checks that the switches work at once and are
 * saved, that the dialog shuts cleanly, and that the language button moves when its neighbour is
 * absent.
 */
#include <gtest/gtest.h>

#include "core/overlays/dialog.h"
#include "core/sound/music.h"
#include "shell/menu_player.h"
#include "support/grown_up.h"

namespace tt {
namespace {

void open_settings(MenuPlayer& player) {
    player.click("btn_menu_settings");
    answer_gate(player);
    // A failure here ends only this helper, not the test that called it.
    ASSERT_TRUE(player.shows("dialog_settings"));
}

TEST(SettingsDialog, TogglesActAtOnceAndOutlastTheLaunch) {
    const TempFolder data;
    // Both launches share this folder, and the inner block ends the first game before the second
    // opens its files.
    const PlayerSetup setup{.options = {.game = {.data_dir = data.path(), .window = {1024, 512}}}};
    {
        MenuPlayer player({}, setup);
        open_settings(player);
        // The sound is switched twice, so it ends up on again, while music and vibration stay off.
        // Its reports are the second and the fourth, hence indices 1 and 3.
        for (const char* toggle : {"btnMusic", "btnSound", "btnVibro", "btnSound"}) player.click(toggle);
        EXPECT_TRUE(player.game().audio.is_paused(player.game().find<Music>()->sound));
        const auto told = player.analytics("parent_corner");
        ASSERT_EQ(told.size(), 4U);
        EXPECT_EQ(told[1], R"({"parent_corner":{"sounds":"off"}})");
        EXPECT_EQ(told[3], R"({"parent_corner":{"sounds":"on"}})");
    }
    MenuPlayer player({}, setup);
    const Settings& settings = player.game().state<Settings>();
    EXPECT_TRUE(!settings.music && settings.sound && !settings.vibration);
    open_settings(player);
    player.click("btnMusic");
    EXPECT_TRUE(effect_is_playing(player.game(), Sound::menu_tune));
}

TEST(SettingsDialog, ClosesWithAllItsButtonsAndLetsNoTouchThrough) {
    MenuPlayer player;
    // Counted before the dialog opens, so that a button left behind on closing would show.
    const int buttons = player.game().count<Button>();
    open_settings(player);
    player.tap(player.card());
    EXPECT_TRUE(player.shows("dialog_settings"));
    player.back();
    EXPECT_EQ(player.game().count<Popup>(), 0);
    EXPECT_EQ(player.game().count<Button>(), buttons);
    EXPECT_EQ(player.room(), Room::menu);
}

TEST(SettingsDialog, WithoutTheParentsCornerTheFlagStandsInTheMiddle) {
    MenuPlayer player({}, {.remote_values = R"({"android_enable_pk": 0})"});
    open_settings(player);
    EXPECT_FALSE(player.shows("dialog_btn_2_pics"));
    EXPECT_EQ(player.instances("btnLangSel").at(0)->position.x, 512);
    player.click("btnLangSel");
    EXPECT_EQ(player.room(), Room::languages);
}

}  // namespace
}  // namespace tt

/*
 * Starts the game in its boot room and checks how long it stays there, which room follows and what
 * has been set up by then. A player is made without waiting for boot, so a test can still change
 * the game's state before the first frame, and is then stepped until the room changes. The last
 * test starts from a booted game and checks that a resume message ends a drag.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/build_flags.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "support/player.h"

namespace tt {
namespace {

constexpr int logo_frames = 28;

PlayerSetup unbooted(Os os, const std::filesystem::path& data = {}) {
    return {.options = {.game = {.data_dir = data, .window = {1024, 512}, .platform = os}}, .wait_for_boot = false};
}

// The counter starts with the game, so its value on leaving is the length of boot in frames. If
// boot never ends, the expectation fails and the count so far is returned.
long frames_to_leave(Player& player) {
    EXPECT_TRUE(player.wait_until([&] { return player.room() != Room::boot; }));
    return player.game().frame();
}

TEST(Boot, ShowsTheLogoBrieflyAndOpensTheMenuWithEveryServiceRunning) {
    Player player(unbooted(Os::other));
    const long frames = frames_to_leave(player);
    // Together with the next line this allows 39 to 48 frames.
    EXPECT_GE(frames, logo_frames + 11);
    EXPECT_LE(frames, logo_frames + 20);
    EXPECT_EQ(player.room(), Room::menu);
    for (const char* service : {"music_1", "mtPool", "app_services", "analytics"}) {
        EXPECT_EQ(player.instances(service).size(), 1U) << service;
    }
    EXPECT_EQ(player.seen("sound").front(), "snd_logo");
    EXPECT_EQ(player.analytics("start_all_session").size(), 2U);  // the logo's end and the menu's start
}

TEST(Boot, OnlyTheFirstLaunchOfAnAndroidInstallWaitsLonger) {
    const TempFolder data;
    // The folder outlives both passes, so the second is a later launch of the same install. That
    // one must take 28 + 10 + 1 = 39 frames.
    for (const double wait : {seconds(3), 10.0}) {
        Player player(unbooted(Os::android, data.path()));
        EXPECT_EQ(frames_to_leave(player), logo_frames + wait + 1);
    }
}

TEST(Boot, AsksForALanguageWhenNoneIsChosenOrItsPackIsGoneAndDoesNotCountThatLaunch) {
    for (const char* saved : {"", "[main]\nlang=de\n"}) {
        const TempFolder data;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the player reads it.
        std::ofstream(data.path() / "settings.ini") << saved;
        Player player(unbooted(Os::other, data.path()));
        frames_to_leave(player);
        EXPECT_EQ(player.room(), Room::languages);
        EXPECT_FALSE(player.game().state<Settings>().has_language());
        EXPECT_EQ(player.game().state<Settings>().launch_count, 0);
    }
}

TEST(Boot, DevelopersSkipTheLogo) {
    PlayerSetup setup = unbooted(Os::other);
    setup.options.game.developer = true;
    Player player(setup);
    EXPECT_EQ(frames_to_leave(player), 1);
}

TEST(Boot, ASpecialBuildHasNoSettingsAndEverythingToPlayWith) {
    PlayerSetup setup = unbooted(Os::other);
    // Sound is off in the setup, so finding it on after boot shows that the build's flags decided
    // it.
    setup.sound = false;
    Player player(setup);
    Game& game = player.game();
    // Has to be set before the first frame, while boot is still to come.
    game.state<BuildFlags>() = {.no_parents_corner = true, .nuts_cheat = true};
    frames_to_leave(player);
    EXPECT_TRUE(game.state<Settings>().sound && !game.state<Settings>().vibration);
    EXPECT_TRUE(player.instances("btn_menu_settings").empty());
    EXPECT_EQ(game.state<Shop>().nuts_count(), 200);
    EXPECT_TRUE(game.state<Progress>().is_open(Room::dance_picker) &&
                game.state<Progress>().is_open(Room::counting_outro));
}

TEST(AppServices, ComingBackFromTheBackgroundEndsADrag) {
    Player player;
    const Ref<Instance> first_card = player.instances("carousel_dummy").front();
    player.playtest().down(0, {512, 200});
    player.wait();
    player.playtest().move(0, {470, 200});
    player.wait(5);
    // Without this a drag that never took hold would pass the last check, since the card would
    // still be at 512.
    ASSERT_LT(first_card->position.x, 512);

    player.game().state<Platform>().messages.post(AppResumed{});
    player.wait(10);
    // The finger was never lifted, so only the resume can have let the card go back to its place.
    EXPECT_EQ(first_card->position.x, 512);
}

}  // namespace
}  // namespace tt

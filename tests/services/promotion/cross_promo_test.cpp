/*
 * Follows the icon that advertises other games in the menu, from its first appearance to the point
 * where its library has nothing more to show. A test mostly lets frames pass and measures them
 * with the game's own frame counter, so the icon's life and the pauses between icons are checked
 * to within a frame or two. The setup turns the test ads on or off and gives the developer page
 * that a tap should open.
 */
#include "services/promotion/cross_promo.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "services/other_games/other_games.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* developer_page = "https://store.example/developer?id=tarnwick";

class CrossPromo : public testing::Test {
protected:
    PlayerSetup on_phone(bool test_ads, std::string_view link = developer_page, bool sound = true) {
        // A braced list of pairs that each start with a string becomes a JSON object, and dump()
        // takes care of any escaping in the link.
        std::ofstream(folder.path() / "config.json")
            << nlohmann::json{{"test_ads", test_ads}, {"developer_page_android", link}}.dump();
        return {.sound = sound,
                .options = {.game = {.data_dir = folder.path() / "data",
                                     .config = folder.path() / "config.json",
                                     .platform = Os::android}}};
    }

    static Ref<CrossPromoIcon> icon(const Player& player) { return player.game().find<CrossPromoIcon>(); }
    static bool icon_shows(const Player& player) { return bool(icon(player)); }

    // Frames from now until the next icon shows.
    static long wait_for_icon(Player& player) {
        const long from = player.game().frame();
        // EXPECT and not ASSERT, since the function returns a value. If an icon is already showing
        // there is nothing to wait for, so callers who want the next one first wait until the old
        // one is gone.
        EXPECT_TRUE(player.wait_until([&] { return icon_shows(player); }, seconds(20)));
        return player.game().frame() - from;
    }

    TempFolder folder;
};

TEST_F(CrossPromo, TheLibrarysGamesPopUpInTurnForTheirLifeAndATapOpensTheDeveloperPage) {
    Player player(on_phone(true));
    ASSERT_TRUE(player.wait_for(Room::menu));
    wait_for_icon(player);
    const Vec2 place = icon(player)->position;
    EXPECT_EQ(place.x, 500);
    EXPECT_EQ(place.y, player.game().view.bottom - 137);
    EXPECT_EQ(icon(player)->animation(), "show");
    EXPECT_THAT(player.seen("sound"), Contains("promo_pops_up"));

    const long shown_at = player.game().frame();
    player.wait(seconds(1));
    player.forget_events();
    player.tap(*icon(player));
    EXPECT_THAT(player.seen("url"), ElementsAre(developer_page));

    ASSERT_TRUE(player.wait_until([&] { return icon(player)->animation() == "hide"; }, seconds(6)));
    // Counted from the first frame in which the icon was seen; the tap in between must not shorten
    // or prolong it.
    EXPECT_EQ(player.game().frame() - shown_at, seconds(5)) << "its life";
    ASSERT_TRUE(player.wait_until([&] { return !icon_shows(player); }, seconds(1)));
    const long pause = wait_for_icon(player);
    // The pause runs from the old icon's disappearance, not from the start of its hiding, and may
    // be at most two frames over 10 s.
    EXPECT_GE(pause, seconds(10));
    EXPECT_LE(pause, seconds(10) + 2);

    ASSERT_TRUE(player.wait_until([&] { return !icon_shows(player); }, seconds(6)));
    wait_for_icon(player);
    ASSERT_TRUE(player.wait_until([&] { return !icon_shows(player); }, seconds(6)));
    // Thirty seconds is three times the usual pause, long enough for a fourth icon to have come.
    EXPECT_FALSE(player.wait_until([&] { return icon_shows(player); }, seconds(30))) << "three test games, once each";
}

TEST_F(CrossPromo, TheIconsGamesAndThenTheGamesButtonTakeTheirTurnsNeverTogether) {
    Player player(on_phone(true));
    ASSERT_TRUE(player.wait_for(Room::menu));
    int icons = 0;
    bool was_shown = false;
    const bool button_came = player.wait_until(
        [&] {
            const bool shown = icon_shows(player);
            // Counts only the change from hidden to shown, so an icon that stays for many frames
            // adds one.
            if (shown && !was_shown) ++icons;
            was_shown = shown;
            EXPECT_FALSE(shown && other_games_shown(player.game())) << "frame " << player.game().frame();
            return other_games_shown(player.game());
        },
        seconds(90));
    EXPECT_TRUE(button_came);
    EXPECT_EQ(icons, 3) << "the games button waits until the icon has shown all its games";
    player.wait(seconds(30));
    EXPECT_FALSE(icon_shows(player));
}

TEST_F(CrossPromo, LeavingTheMenuTakesTheIconAndItsReturnBringsTheNextOneASecondLater) {
    Player player(on_phone(true));
    ASSERT_TRUE(player.wait_for(Room::menu));
    wait_for_icon(player);
    player.enter(Room::parents);
    EXPECT_FALSE(icon_shows(player));
    player.wait(seconds(3));
    EXPECT_FALSE(icon_shows(player));

    player.enter(Room::menu);
    const long delay = wait_for_icon(player);
    // One second, not the ten between icons: coming back to the menu starts a new, shorter wait.
    EXPECT_GE(delay, seconds(1));
    EXPECT_LE(delay, seconds(1) + 2);
}

TEST_F(CrossPromo, WithoutADeveloperPageATapOpensNothingAndSoundOffChangesNothing) {
    Player player(on_phone(true, "", false));
    ASSERT_TRUE(player.wait_for(Room::menu));
    wait_for_icon(player);
    player.wait(seconds(1));
    player.forget_events();
    player.tap(*icon(player));
    // Two frames for the tap to take effect, so that a link opened slightly late would still be
    // caught.
    player.wait(2);
    EXPECT_TRUE(player.seen("url").empty());
}

TEST_F(CrossPromo, OutsideTestModeNothingShows) {
    Player player(on_phone(false));
    ASSERT_TRUE(player.wait_for(Room::menu));
    EXPECT_FALSE(player.wait_until([&] { return icon_shows(player); }, seconds(30)));
    // The control is in the scene even outside test mode; what keeps the icon away is that it
    // never becomes ready.
    EXPECT_FALSE(player.game().find<PromoControl>()->ready());
}

}  // namespace
}  // namespace tt

#include <gmock/gmock.h>

#include <fstream>

#include "core/ads_setting.h"
#include "localisation/no_internet.h"
#include "platform/platform.h"
#include "platform/test_ads.h"
#include "progress/progress.h"
#include "services/ads/ad_rules.h"
#include "support/player.h"

namespace tt {
namespace {

using enum Room;

constexpr Room sea = rescue_1;
constexpr Vec2 interstitial_cross{944, 80};

// Counts what it is asked for, and has nothing until it is told to.
struct UnreliableAds : TestAds {
    explicit UnreliableAds(MessageQueue& queue) : TestAds(queue), messages(queue) {}

    // The answer comes through the queue, as a message that nothing was loaded, and the game has
    // to ask again by itself.
    void add_banner() override {
        ++banner_requests;
        messages.post(BannerLoaded{false});
    }
    // Does not call the base class's load, so even when the message claims success TestAds has
    // nothing to show.
    void load_interstitial() override {
        ++interstitial_requests;
        messages.post(InterstitialLoaded{claims_to_load});  // but showing it will fail
    }

    MessageQueue& messages;
    int banner_requests = 0;
    int interstitial_requests = 0;
    bool claims_to_load = false;
};

class Mediation : public testing::Test {
protected:
    // On a desktop whose parent has already told the stand-in service their age.
    PlayerSetup with_test_ads() const {
        std::ofstream(folder.path() / "config.json") << R"({"test_ads": true})";
        std::filesystem::create_directories(folder.path() / "data");
        // Stands for the answer already given about the age, so that no question gets in the way
        // of the tests.
        std::ofstream(folder.path() / "data" / "test_ads_asked") << "1";
        return {.options = {.game = {.data_dir = folder.path() / "data",
                                     .config = folder.path() / "config.json",
                                     .window = {1024, 512}}}};
    }

    // The cast is unchecked and holds only because the config file has put TestAds in the
    // platform.
    TestAds& ads() { return static_cast<TestAds&>(*player.game().state<Platform>().ads); }
    bool shows_interstitial() const { return !player.instances("test_interstitial").empty(); }

    // Looks right after the menu is entered, so an ad that turns up later does not count. The call
    // also has effects: it leaves the child in the menu and, if nothing is loaded, starts a load.
    bool leaving_a_level_brings_an_interstitial() {
        player.enter(sea, 1);
        player.enter(menu);
        return shows_interstitial();
    }

    TempFolder folder;
    // Declared after folder because its initialiser writes the config there; members are built in
    // this order and destroyed in reverse.
    Player player{with_test_ads()};
};

TEST_F(Mediation, TheBannerFollowsTheChildAndIsRemovedOnceLongHidden) {
    // Long enough for a banner to load, since the first is requested after 5 seconds, but the menu
    // keeps it hidden.
    player.wait(seconds(8));
    EXPECT_TRUE(ads().has_banner() && !ads().banner_on_display());

    player.enter(sea, 1);
    // The banner waits a little after the room is entered: it is still hidden at 47 and shown by
    // 47 + 3 = 50.
    player.wait(47);
    EXPECT_FALSE(ads().banner_on_display());
    player.wait(3);
    EXPECT_TRUE(ads().banner_on_display() && ads().banner_place() == BannerPlace::top_right);
    // 1024 - 704 = 320 wide and 50 high, flush with the top right corner.
    EXPECT_EQ(player.instances("test_banner").at(0)->box(), (Rect{704, 0, 1024, 50}));

    player.enter(end_of_level);
    EXPECT_TRUE(ads().banner_on_display() && ads().banner_place() == BannerPlace::bottom_centre);

    player.enter(bathroom, 1);
    // The hidden banner is still kept after 24 seconds and gone after 24 + 2 = 26, so the limit
    // lies between them.
    player.wait(seconds(24));
    EXPECT_TRUE(ads().has_banner() && !ads().banner_on_display());
    player.wait(seconds(2));
    EXPECT_FALSE(ads().has_banner());

    // At least 8 + 24 + 2 = 34 seconds have passed, beyond the 30 at which an interstitial is
    // first requested, so one is ready and has to be closed before the banner can return.
    player.enter(sea, 1);
    ASSERT_TRUE(shows_interstitial());
    player.back();
    EXPECT_TRUE(player.wait_until([&] { return ads().banner_on_display(); }, seconds(3)));
    // As long as the stay in the bathroom that removed the banner, but time on display must not
    // count as hidden.
    player.wait(seconds(26));
    EXPECT_TRUE(ads().banner_on_display());
}

TEST_F(Mediation, TheBannerOfARoomLeftInHasteStaysHidden) {
    player.wait(seconds(8));
    player.enter(sea, 1);
    // Leaves before the 47 at which the banner was still waiting in the test above, so its delayed
    // appearance must be dropped with the room.
    player.wait(20);
    player.enter(menu);
    EXPECT_FALSE(player.wait_until([&] { return ads().banner_on_display(); }, seconds(5)));
}

TEST_F(Mediation, TheEndOfLevelScreenHasNoBannerWhenItMovesOnByItself) {
    player.wait(seconds(8));
    player.game().state<Remote>().end_level_auto_transition = true;
    EXPECT_FALSE(is_banner_room(player.game(), end_of_level));
    // Put back, so that the second half depends on the tutorial alone.
    player.game().state<Remote>().end_level_auto_transition = false;

    player.game().state<Progress>().open_level(rescue_2);  // a shop's tutorial follows this level
    player.enter(end_of_level);
    EXPECT_FALSE(player.wait_until([&] { return ads().banner_on_display(); }, seconds(3)));
}

TEST_F(Mediation, TheHomeButtonBringsAnInterstitialOnItsSecondStepAndThenNoneForAWhile) {
    player.wait(seconds(31));
    player.enter(sea, 1);
    player.back();
    ASSERT_EQ(player.room(), way_to_menu);
    EXPECT_FALSE(shows_interstitial());
    ASSERT_TRUE(player.wait_for(menu, seconds(2)));
    ASSERT_TRUE(shows_interstitial());

    const SoundHandle underneath = play_sound(player.game(), Sound::meadow, {.loop = true});
    // Serves as a clock: it would be gone after two seconds, so finding it alive after five under
    // the ad shows that the game stood still.
    const auto popup = player.game().create<NoNetworkNotice>();  // which has two seconds to live
    // Away from the cross, so it must neither close the ad nor reach the menu beneath.
    player.tap({512, 500});
    player.wait(seconds(5));
    EXPECT_TRUE(shows_interstitial() && player.room() == menu && player.game().audio.is_paused(underneath));
    player.tap(interstitial_cross);
    player.wait(2);
    EXPECT_FALSE(shows_interstitial() || player.game().audio.is_paused(underneath));
    EXPECT_TRUE(popup) << "the game ran on under the ad";

    // The pause between interstitials is 30 seconds from the last one: refused after 29, granted
    // after one more. The refused attempt must not start the pause again.
    player.wait(seconds(29));
    EXPECT_FALSE(leaving_a_level_brings_an_interstitial());
    player.wait(seconds(1));
    EXPECT_TRUE(leaving_a_level_brings_an_interstitial());
}

TEST_F(Mediation, ARequestWithNothingLoadedOnlyStartsALoad) {
    EXPECT_FALSE(leaving_a_level_brings_an_interstitial());
    // Time for the load to finish. The ad must not appear late in the menu, but wait for the next
    // change of room; as 30 seconds are far off, only the refused request can have loaded it.
    player.wait(seconds(3));
    EXPECT_FALSE(shows_interstitial());
    EXPECT_TRUE(leaving_a_level_brings_an_interstitial());
}

TEST_F(Mediation, WithAdsOffNothingIsShown) {
    player.game().state<AdsSetting>().ad = false;
    // With ads on, this would be enough for an interstitial to be ready.
    player.wait(seconds(31));
    EXPECT_FALSE(leaving_a_level_brings_an_interstitial());
    player.enter(sea, 1);
    EXPECT_FALSE(player.wait_until([&] { return ads().banner_on_display(); }, seconds(5)));
}

TEST(FailingAds, AreAskedForAgainAndNeverLeaveTheGameSilent) {
    Player player;
    Platform& platform = player.game().state<Platform>();
    // Swapped in before any time passes, so every scheduled request reaches the counters.
    platform.ads = std::make_unique<UnreliableAds>(platform.messages);
    auto& ads = static_cast<UnreliableAds&>(*platform.ads);
    player.wait(seconds(55));
    EXPECT_EQ(ads.banner_requests, 4);        // after 5, 20, 35 and 50 seconds
    EXPECT_EQ(ads.interstitial_requests, 2);  // after 30 and 45

    ads.claims_to_load = true;
    // Runs to 55 + 10 = 65 seconds, past the third request at 60, which now claims success.
    // Showing that ad in the menu fails, and the fourth request follows the failure.
    player.wait(seconds(10));
    player.enter(sea, 1);
    const SoundHandle sound = play_sound(player.game(), Sound::meadow, {.loop = true, .use_session = false});
    player.enter(menu);
    player.wait(seconds(2.5));
    // The sound loops, so it can fall silent only if the failed ad stopped it or left it paused.
    EXPECT_TRUE(player.game().audio.is_playing(sound) && !player.game().audio.is_paused(sound));
    EXPECT_EQ(ads.interstitial_requests, 4);
}

TEST(AdRules, InterstitialsComeBetweenLevelsButNeverWithinOne) {
    EXPECT_TRUE(allows_interstitial(end_of_level, rescue_2) && allows_interstitial(end_of_level, menu));
    // Each pair is the room left, then the room entered, and the order matters: sea to bathroom is
    // refused here, while bathroom to sea brings an interstitial in the banner test.
    for (const auto& [left, entered] : {std::pair{clock, end_of_level},
                                        {sea, bathroom},
                                        {menu, sea},
                                        {bathroom, popit},
                                        {hub, sea},
                                        {parents, menu}}) {
        EXPECT_FALSE(allows_interstitial(left, entered)) << room_name(left) << " to " << room_name(entered);
    }
}

}  // namespace
}  // namespace tt

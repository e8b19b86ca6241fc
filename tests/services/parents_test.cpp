/*
 * Covers the page for parents, the gate with a sum that guards its links, and the dialog that asks
 * for a rating. Some tests stay within one launch; others start player after player on one data
 * folder, so that saved launch counts and earlier answers decide what the next launch shows.
 * Screens are found by type name, and results are read from opened links, analytics, the rooms
 * visited and the dialogs on show. The rating tests use the same fixture under a second name.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "core/ads_setting.h"
#include "localisation/language_player.h"
#include "localisation/languages.h"
#include "progress/analytics.h"
#include "scene/room_script.h"
#include "shell/menu_player.h"
#include "support/grown_up.h"

namespace tt {
namespace {

using enum Room;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr Vec2 beside_dialogs{100, 300};

// The type must have more than `which` instances, as at() throws otherwise. The ten frames
// afterwards give the game time to react before the caller looks.
void click(Player& player, std::string_view type, std::size_t which = 0) {
    player.tap(*player.instances(type).at(which));
    player.wait(10);
}

bool shows(const Player& player, std::string_view type) { return !player.instances(type).empty(); }

// Launches that share their saves, with every address set.
class Parents : public testing::Test {
protected:
    // Both files are written anew on each call while the data folder is left alone, so remote
    // values can change from launch to launch and the saves carry on.
    PlayerSetup launch(std::string_view remote_values = "{}", Os os = Os::other) const {
        std::ofstream(folder.path() / "remote.json") << remote_values;
        std::ofstream(folder.path() / "config.json") << R"({
            "remote_config": "remote.json", "support_email": "help@example.org", "store_page_android": "https://store/game",
            "developer_page_android": "https://store/all", "developer_page_ios": "https://other-store/all"})";
        return {.options = {.game = {.data_dir = folder.path() / "data",
                                     .config = folder.path() / "config.json",
                                     .window = {1024, 512},
                                     .platform = os}}};
    }

    // Which of that many launches ask for a rating; each visits the room twice.
    std::vector<int> launches_that_ask(int launches, Room room, std::string_view remote_values = "{}") const {
        // A launch that showed the dialog on both visits would be listed twice, so an expected 3,
        // 6, 10 also proves that no launch asks a second time.
        std::vector<int> asking;
        for (int number = 1; number <= launches; ++number) {
            // Made and destroyed within each round, so every round is a launch of its own on the
            // saves of the one before.
            Player player(launch(remote_values));
            for (int visit = 0; visit < 2; ++visit) {
                player.enter(room);
                player.wait(seconds(1.5));
                if (shows(player, "rateus")) asking.push_back(number);
            }
        }
        return asking;
    }

    TempFolder folder;
};

TEST_F(Parents, AFirstRunGoesFromAFlagThroughThePageToTheMenu) {
    LanguagePlayer player({.language = ""});
    player.tap_flag("de");
    ASSERT_TRUE(player.wait_for(parents, seconds(3)));
    EXPECT_FALSE(shows(player, "btnGames")) << "it would lead nowhere";
    ASSERT_TRUE(player.wait_until([&] { return shows(player, "rateus"); }, seconds(2)));
    // The rating dialog came up over the page and has to be closed before the links are tapped.
    click(player, "btnCloser");

    // No gate was passed on the way here, so the links ask for one.
    click(player, "parental_terms_and_privacy", 0);
    answer_gate(player, false);
    EXPECT_THAT(player.seen("url"), IsEmpty());
    // Of the two links, index 0 is for the terms and index 1 for privacy. The right answer here
    // follows a wrong one, so the single link seen belongs to this tap.
    click(player, "parental_terms_and_privacy", 1);
    answer_gate(player);
    ASSERT_THAT(player.seen("url"), ElementsAre(EndsWith("/pages/de/privacy.html"))) << "in the child's language";
    EXPECT_TRUE(std::filesystem::exists(TALLYTAIL_ASSETS "/pages/de/privacy.html"));

    player.wait(seconds(10));
    click(player, "btn_play_now");
    ASSERT_EQ(player.room(), menu);
    // The gate reports each opening, so the refused one and the passed one both count. The exit
    // events are matched by their beginnings only, because the time spent varies.
    EXPECT_THAT(player.analytics("parent_corner"),
                ElementsAre(R"({"captcha":"enter"})", R"({"captcha":"enter"})",
                            testing::StartsWith(R"({"first_session":{"exit":{"spend_time")"),
                            testing::StartsWith(R"({"all_sessions":{"exit":{"spend_time")")));

    click(player, "btn_menu_settings");
    answer_gate(player);
    click(player, "dialog_btn_2_pics");
    // The gate was passed on the way into the settings, so this link opens without asking again.
    click(player, "parental_terms_and_privacy", 0);
    EXPECT_THAT(player.seen("url").back(), EndsWith("/pages/de/terms.html"));
}

TEST_F(Parents, PlayNowLeadsToTheDanceOnceBothTracksAreDone) {
    // Both limits must be reached: 20 with 30 falls short on the first, 21 with 29 on the second,
    // and 21 with 30 is just enough.
    for (const auto& [numbers, counting, room] : {std::tuple{20, 30, menu}, {21, 29, menu}, {21, 30, dance_picker}}) {
        Player player(parents);
        player.game().state<Progress>().game_file.set("progress", numbers);
        player.game().state<Progress>().game_file.set("minigames_progress", counting);
        click(player, "btn_play_now");
        // Index 0 is the page where the player starts, so index 1 is where the button led.
        EXPECT_EQ(player.seen("room").at(1), room_name(room));
        // A room that isn't built leaves faults behind when it is entered; they are taken here, as
        // only the choice of room matters.
        if (!is_built(player.game(), room)) player.take_faults();
    }
}

TEST_F(Parents, OtherGamesOpensThePlatformsStoreWhileAdsAreOn) {
    for (const auto& [os, page, events] :
         {std::tuple{Os::android, "https://store/all", 1U}, {Os::ios, "https://other-store/all", 0U}}) {
        Player player(parents, {}, launch("{}", os));
        click(player, "btnGames");
        EXPECT_THAT(player.seen("url"), ElementsAre(page));
        EXPECT_EQ(player.analytics("parent_corner").size(), events);
        player.game().state<AdsSetting>().ad = false;
        player.wait();
        EXPECT_FALSE(shows(player, "btnGames"));
    }
}

// A letter that no font has is a fault.
TEST_F(Parents, EveryScreenHasItsLettersInEveryLanguage) {
    for (const std::string_view code : language_codes) {
        Player player(launch());
        player.game().state<Settings>().language = code;
        // Three is the first launch on which the menu asks for a rating, so that dialog's letters
        // are covered as well.
        player.game().state<Settings>().launch_count = 3;
        player.enter(menu);
        ASSERT_TRUE(player.wait_until([&] { return shows(player, "rateus"); }, seconds(2)));
        // The first back leaves the rating dialog, and the second brings up the one for quitting.
        player.back();
        player.back();
        ASSERT_TRUE(shows(player, "quit"));
        player.enter(parents);
        EXPECT_THAT(player.take_faults(), IsEmpty()) << code;
    }
}

TEST(Gate, OffersFourDifferentAnswersWithTheRightOneAnywhere) {
    MenuPlayer player;
    std::set<int> sums;
    std::set<double> right_places;
    for (int opening = 0; opening < 300; ++opening) {
        player.click("btn_menu_settings");
        std::set<int> offered;
        for (const auto& button : player.game().all<GateAnswer>()) {
            offered.insert(button->val);
            if (button->val == sum_asked(player)) right_places.insert(button->position.x);
        }
        // A set drops duplicates, so four entries mean four different answers. It is also sorted,
        // so its ends are the smallest and the largest offer.
        ASSERT_EQ(offered.size(), 4U);
        ASSERT_TRUE(offered.contains(sum_asked(player)) && *offered.begin() >= 0 && *offered.rbegin() <= 40);
        sums.insert(sum_asked(player));
        player.back();
    }
    // Sums from 11 to 30 make 20 possible values; over 300 openings more than 15 of them must turn
    // up.
    EXPECT_TRUE(sums.size() > 15 && *sums.begin() >= 11 && *sums.rbegin() <= 30);
    EXPECT_THAT(right_places, ElementsAre(332, 452, 572, 692));
}

TEST(Gate, AnythingButTheRightAnswerClosesItAndReachesNothingBelow) {
    MenuPlayer player;
    // Counted before any gate opens; the same number afterwards shows that a refusal neither
    // opened nor removed anything in the menu.
    const int buttons = player.game().count<Button>();
    const std::function<void()> refusals[] = {
        [&] { answer_gate(player, false); },
        [&] { player.click("btnCaptcha_close"); },
        [&] { player.tap(player.card()); },
        [&] { player.back(); },
        [&] {  // a whole hand, with a wrong answer under its first finger
            auto answers = player.game().all<GateAnswer>();
            // Moves the three wrong answers to the front, which leaves the right one at index 3.
            // The last finger therefore presses the right answer and is the first to lift, and
            // even so the gate must not let it through.
            std::ranges::partition(answers, [&](const auto& answer) { return answer->val != sum_asked(player); });
            for (int finger = 0; finger < 4; ++finger) {
                player.playtest().down(finger, answers[finger]->position);
                player.wait();
            }
            for (int finger = 3; finger >= 0; --finger) player.playtest().up(finger);
        },
    };
    for (const auto& refuse : refusals) {
        player.click("btn_menu_settings");
        ASSERT_TRUE(player.shows("captcha"));
        refuse();
        player.wait(seconds(2));
        EXPECT_EQ(player.game().count<Popup>(), 0);
        EXPECT_EQ(player.game().count<Button>(), buttons);
        EXPECT_EQ(player.room(), menu);
    }
}

using RateUs = Parents;

TEST_F(RateUs, TheMenuAsksOnThreeEarlyLaunches) { EXPECT_THAT(launches_that_ask(12, menu), ElementsAre(3, 6, 10)); }

TEST_F(RateUs, ThePageAsksOnceALaunchAndThreeTimesInAll) {
    // With two visits in each of five launches, asking on every visit would give 1, 1, 2 and so
    // on.
    EXPECT_THAT(launches_that_ask(5, parents), ElementsAre(1, 2, 3));
}

TEST_F(RateUs, TheRemoteValueMakesItEveryThirdLaunch) {
    EXPECT_THAT(launches_that_ask(10, parents, R"({"startup_rateus": 0})"), ElementsAre(3, 6, 9));
}

TEST_F(RateUs, EitherAnswerOpensItsLinkAndEndsTheAsking) {
    for (const auto& [button, link] :
         {std::pair{"rate_5stars", "https://store/game"}, {"rate_4stars", "mailto:help@example.org"}}) {
        std::filesystem::remove_all(folder.path() / "data");
        {
            Player player(parents, {}, launch());
            player.wait(seconds(1.5));
            EXPECT_EQ(player.game().find<RoomWatcher>()->current_view, "Rate_Us");
            click(player, button);
            EXPECT_THAT(player.seen("url"), ElementsAre(link));
            EXPECT_FALSE(shows(player, "rateus") || shows(player, "DialogButton") || shows(player, "btnCloser"));
            EXPECT_THAT(player.analytics("start_all_session"),
                        ElementsAre(R"({"rate_app":"enter"})", R"({"rate_app":"exit"})"));
        }
        // Counting the launch above as the first, these are launches 2 and 3, and the next line
        // adds 4 to 6. Without an answer the page would ask on 3 and the menu on 6, so both empty
        // lists show that the answer was saved.
        EXPECT_THAT(launches_that_ask(2, parents, R"({"startup_rateus": 0})"), IsEmpty());
        EXPECT_THAT(launches_that_ask(3, menu), IsEmpty());
    }
}

TEST_F(RateUs, APhoneAsksThroughItsStore) {
    Player player(parents, {}, launch("{}", Os::android));
    int requests = 0;
    // Stands in for the store's own dialog: the game only sends the request, and the test counts
    // how often.
    player.game().state<Platform>().device.request_review.connect([&] { ++requests; });
    player.wait(seconds(2));
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(shows(player, "rateus"));
}

TEST_F(RateUs, InPlaceOfTheFirstQuitDialogOnlyItsCrossEndsTheGame) {
    const PlayerSetup setup{.remote_values = R"({"exit_1st_session_rateus": 1})"};
    MenuPlayer staying({}, setup);
    staying.back();
    // A tap on the dialog itself must leave it open, unlike the tap beside it further down.
    staying.tap(screen_centre);
    ASSERT_TRUE(staying.shows("rateus"));
    staying.tap(beside_dialogs);
    staying.back();
    EXPECT_TRUE(staying.shows("quit") && !staying.shows("rateus") && !staying.game().has_quit());

    // Needs a new player, because the first has already used up the one time the rating dialog
    // replaces the quit dialog.
    MenuPlayer leaving({}, setup);
    leaving.back();
    leaving.click("btnCloser");
    EXPECT_TRUE(leaving.game().has_quit());
}

}  // namespace
}  // namespace tt

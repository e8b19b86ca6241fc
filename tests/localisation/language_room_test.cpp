/*
 * Plays the choice of a language from the first launch to the menu, with the game's own downloader
 * or with a scripted one. A tapped flag starts a download, its completion saves the language and
 * leads on, and a failure or a cancel brings the flags back. Tests that need a second launch build
 * another player on the same data folder, after the earlier one has gone. Those with ScriptedPacks
 * set what is ready before they post a completion, because the room then checks that the pack is
 * there.
 */
#include "localisation/language_room.h"

#include <gmock/gmock.h>

#include <fstream>

#include "core/sound/source.h"
#include "localisation/lang_loader.h"
#include "localisation/language_player.h"
#include "localisation/languages.h"
#include "localisation/no_internet.h"
#include "localisation/pack_state.h"
#include "scene/home_button.h"
#include "support/grown_up.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Status = PackMessage::Status;

// Without the parents' corner, the first choice leads straight to the menu.
const PlayerSetup first_run{.language = "", .remote_values = R"({"android_enable_pk": 0})"};

// Players given the same folder act as launches of one installation, so the folder has to outlive
// them.
PlayerSetup playing_on(const TempFolder& data, std::string device_language = "en") {
    PlayerSetup setup = first_run;
    setup.options = {.game = {.data_dir = data.path()}, .device_language = std::move(device_language)};
    return setup;
}

TEST(LanguageRoom, EachFlagOnAFreshInstallLeadsToAGameThatSpeaksItsLanguage) {
    std::set<std::string> recordings;
    for (const std::string_view code : language_codes) {
        SCOPED_TRACE(code);
        const TempFolder data;
        {
            // The block ends the first launch before the next one reads what it saved.
            LanguagePlayer player(playing_on(data));
            player.tap_flag(code);
            ASSERT_TRUE(player.wait_for(Room::menu, seconds(2)));
            EXPECT_EQ(player.settings().launch_count, 1);
        }
        LanguagePlayer player(playing_on(data));
        ASSERT_EQ(player.room(), Room::menu);
        // Voices heard in the menu must not pass for those of the level.
        player.forget_events();
        player.enter(Room::rescue_1, 1);
        ASSERT_TRUE(player.wait_until([&] { return !player.seen("voice").empty(); }));

        const auto spoken = voice_file(player.game(), player.seen("voice").front());
        EXPECT_EQ(spoken.parent_path().filename(), code);
        // insert() refuses a recording that is already there, so two languages with the same bytes
        // fail here even if their folders differ.
        EXPECT_TRUE(recordings.insert(read_whole_file(spoken).value()).second) << "another language's recording";
    }
}

TEST(LanguageRoom, TheVeryFirstChoiceLeadsToTheParentsCorner) {
    // Without first_run's remote value the parents' corner stays in the way.
    LanguagePlayer player({.language = ""});
    player.tap_flag("en");
    EXPECT_THAT(player.seen("room"), testing::Contains("rm_parental"));
    EXPECT_TRUE(player.game().state<FirstChoice>().parental_first_enter);
}

TEST(LanguageRoom, OffersTheDevicesLanguageFirstAndNoWayHomeOnAFirstRun) {
    const TempFolder data;
    LanguagePlayer player(playing_on(data, "de"));
    EXPECT_EQ(player.grid(), "de en ru es th pt pl tr id ar fr hi it vi zh");
    const auto flags = player.game().all<FlagButton>();
    EXPECT_TRUE(flags[0]->blink && !flags[0]->loaded && flags[1]->loaded && !flags[1]->blink);
    // Both places fit five columns of three flags: from index 1 to 14 is four columns and one row
    // on, 128 + 4 * 192 = 896 and 248.25 + 105.5 = 353.75.
    EXPECT_EQ(flags[1]->position, (Vec2{128, 248.25}));
    EXPECT_EQ(flags[14]->position, (Vec2{896, 353.75}));
    EXPECT_FALSE(player.game().exists<HomeButton>());
    player.back();
    EXPECT_EQ(player.game().count<FlagButton>(), 15);

    EXPECT_THAT(LanguagePlayer({.language = "", .options = {.device_language = "ja"}}).grid(),
                testing::StartsWith("en ru es de"));
}

TEST(LanguageRoom, APackThatIsLostOrOlderThanTheGamesVoicesIsOfferedFirstAndFetchedAgain) {
    const TempFolder data;
    {
        LanguagePlayer player(playing_on(data));
        EXPECT_TRUE(player.game().state<PackState>().first_launch_after_update);
        player.tap_flag("ru");
        player.wait(seconds(2));
    }
    const auto make_older = [&] {
        const auto file = data.path() / "packs/ru/pack.stamp";
        // Read before the stream below opens, since opening it empties the file. One more
        // character in front is enough to make the stamp differ.
        const std::string of_other_voices = "1" + read_whole_file(file).value();
        std::ofstream(file) << of_other_voices;
    };
    // The lost pack comes first: fetching it again restores the stamp that the second pass
    // changes.
    for (const bool lost : {true, false}) {
        lost ? void(std::filesystem::remove_all(data.path() / "packs/ru")) : make_older();
        LanguagePlayer player(playing_on(data, "es"));
        EXPECT_FALSE(player.game().state<PackState>().first_launch_after_update);
        ASSERT_THAT(player.grid(), testing::StartsWith("ru es en de"));
        player.game().state<Remote>().parents_corner_on = true;
        player.tap_flag("ru");
        EXPECT_TRUE(player.wait_for(Room::menu, seconds(2))) << "only a fresh install meets the parents' corner";
        EXPECT_FALSE(player.game().state<FirstChoice>().parental_first_enter);
    }
    // With this data version the launch counts as the first after an update, though the pack is in
    // place and the menu opens directly.
    std::ofstream(data.path() / "langer.ini") << "[main]\ndata_ver=23\n";
    LanguagePlayer player(playing_on(data));
    EXPECT_TRUE(player.game().state<PackState>().first_launch_after_update);
    EXPECT_EQ(player.room(), Room::menu);
    // One launch before the loop, two in it and this one.
    EXPECT_EQ(player.settings().launch_count, 4);
}

TEST(LanguageRoom, FromTheSettingsTheCurrentFlagLeadsStraightBackAndHomeCancelsADownload) {
    LanguagePlayer player(Room::menu, {}, {.language = "de"});
    player.game().storage.write("frst.dat", "");  // as the first run would have
    player.tap(*player.instances("btn_menu_settings").at(0));
    answer_gate(player);
    player.tap(*player.instances("btnLangSel").at(0));
    EXPECT_THAT(player.analytics("start_all_session"), testing::Contains(R"({"main_menu":"language"})"));
    EXPECT_THAT(player.grid(), testing::StartsWith("de en ru"));
    EXPECT_TRUE(player.game().find<FlagButton>()->selected);

    player.tap_flag("fr");
    EXPECT_EQ(player.grid(), "");
    player.tap(home_button_place);
    player.wait(seconds(2));
    EXPECT_EQ(player.room(), Room::languages);
    EXPECT_FALSE(player.game().storage.exists("packs/fr"));

    player.tap_flag("de");
    EXPECT_EQ(player.room(), Room::menu);
    EXPECT_FALSE(effect_is_playing(player.game(), Sound::meadow));
}

TEST(LanguageRoom, ReportsTheChoiceAndHowLongItsDownloadTook) {
    LanguagePlayer player(first_run);
    ScriptedPacks& packs = player.script_packs();
    player.tap_flag("it");
    player.wait(seconds(14));
    // The pack has to be there before the news, or the room would not take it for fetched.
    packs.ready = {"it"};
    player.hear(Status::complete);
    EXPECT_EQ(player.room(), Room::menu);
    EXPECT_THAT(player.analytics("start_1st_session"),
                IsSupersetOf({R"({"language_selection":"enter"})", R"({"language_selection":"it"})",
                              R"({"language_selection":{"time_success_load":"sec_13-16"}})"}));

    // Times are rounded to whole seconds before they are sorted in: 9400 ms gives 9, 9600 ms gives
    // 10, and 20'400 ms gives 20, which still belongs to 17-20. At the lower end 400 ms would
    // round to 0 but is told as 1.
    for (const auto& [milliseconds, bucket] :
         {std::pair{400, "1"}, {9400, "9"}, {9600, "10-12"}, {17'000, "17-20"}, {20'400, "17-20"}, {21'000, "20+"}}) {
        EXPECT_EQ(download_time_bucket(milliseconds), bucket);
    }
}

TEST(LanguageRoom, EveryKindOfFailureBringsTheFlagsBack) {
    LanguagePlayer player(first_run);
    ScriptedPacks& packs = player.script_packs();
    // Refused at the start, a download brings no notice; the error that comes after a good start
    // does, below. The 99 checks that an unexpected result counts as a refusal too.
    for (const auto answer : {PackAnswer::Result::error, PackAnswer::Result::not_found, PackAnswer::Result{99}}) {
        packs.answer = answer;
        player.tap_flag("es");
        EXPECT_EQ(player.game().count<FlagButton>(), 15);
        EXPECT_FALSE(player.game().exists<NoNetworkNotice>());
    }
    packs.answer = PackAnswer::Result::start;
    player.tap_flag("es");
    player.hear(Status::error);
    EXPECT_EQ(player.game().count<FlagButton>(), 15);
    EXPECT_TRUE(player.game().exists<NoNetworkNotice>());
    EXPECT_FALSE(player.settings().has_language());
}

TEST(LanguageRoom, ALateCompleteOfACancelledDownloadIsNotTakenForTheNextOne) {
    LanguagePlayer player(first_run);
    ScriptedPacks& packs = player.script_packs();
    player.tap_flag("es");
    player.back();
    player.tap_flag("fr");
    EXPECT_THAT(packs.calls, ElementsAre("es", "cancel", "fr"));

    // The news names no language, so the room has to look whether the pack it waits for is there:
    // with es alone it stays, with fr too it goes on.
    packs.ready = {"es"};
    player.hear(Status::complete);
    EXPECT_FALSE(player.game().state<PackState>().pack_is_fetched("fr"));
    ASSERT_EQ(player.room(), Room::languages);

    packs.ready = {"es", "fr"};
    player.hear(Status::complete);
    EXPECT_EQ(player.settings().saved_language(), "fr");
}

TEST(LanguageRoom, OfflineItExplainsInsteadOfAskingUntilTheNetworkReturns) {
    struct Unplugged : Host {
        bool has_network() const override { return plugged; }
        bool plugged = false;
    };
    // Shared, so that the test can plug the network in after the game has the host.
    const auto host = std::make_shared<Unplugged>();
    const TempFolder folder;
    std::ofstream(folder.path() / "config.json") << R"({"language_packs_url": "http://127.0.0.1:1"})";
    LanguagePlayer player(
        {.language = "", .options = {.game = {.config = folder.path() / "config.json"}, .host = host}});
    const ScriptedPacks& packs = player.script_packs();
    const auto flag = player.game().all<FlagButton>().back();
    EXPECT_FALSE(flag->online);

    player.tap_flag("fr");
    // The first tap opened the notice, and this one only closes it, though it lands on a flag.
    player.tap_flag("en");
    player.wait();
    EXPECT_FALSE(player.game().exists<NoNetworkNotice>()) << "a tap beside it closes it";
    EXPECT_EQ(player.room(), Room::languages) << "and reaches no flag";

    player.tap_flag("fr");
    player.tap(NoNetworkNotice::usual_place);
    EXPECT_TRUE(player.game().exists<NoNetworkNotice>());
    host->plugged = true;
    player.wait(seconds(1));
    EXPECT_FALSE(player.game().exists<NoNetworkNotice>());
    EXPECT_TRUE(flag->online);
    EXPECT_THAT(packs.calls, IsEmpty());
}

TEST(NoInternet, TakesTheBackKeyFromHomeAndLeadsOutOfALevelAfterTwoSeconds) {
    Player player(Room::rescue_1, 1);
    // The reference turns false when the notice goes; a second create() while one is there yields
    // none.
    const auto first = player.game().create<NoNetworkNotice>(NoNetworkNotice::usual_place, -30);
    EXPECT_FALSE(player.game().create<NoNetworkNotice>(NoNetworkNotice::usual_place, -30));
    player.back();
    // Longer than the two seconds after which a notice left open leads out, so closing it must
    // have stopped that.
    player.wait(seconds(3));
    EXPECT_FALSE(first);
    EXPECT_EQ(player.room(), Room::rescue_1);

    player.game().create<NoNetworkNotice>(NoNetworkNotice::usual_place, -30);
    player.wait(seconds(2));
    EXPECT_EQ(player.room(), Room::languages);
}

}  // namespace
}  // namespace tt

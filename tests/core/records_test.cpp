/*
 * Checks what is stored and sent across launches: settings, metrics events and remote values. A
 * relaunch starts a new game on the data that the last one left, so the tests fetch their state
 * again after each one. Events and warnings are collected as text and compared word for word. Some
 * tests write a file first, to start from an older install or to stand for a remote answer.
 */
#include <gmock/gmock.h>

#include "core/metrics.h"
#include "core/remote.h"
#include "core/remote_config.h"
#include "core/settings.h"
#include "support/launches.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct SettingsTest : testing::Test, Launches {};
using MetricsTest = SettingsTest;
using RemoteTest = SettingsTest;

TEST_F(SettingsTest, ChoicesOutlastTheLaunch) {
    auto& first = state<Settings>();
    EXPECT_TRUE(first.sound && first.music && first.vibration && !first.rated && !first.has_language());
    first.set_music(false);
    first.set_rated();
    first.choose_language("de");
    first.mark_done(LevelTutorial::scales);
    EXPECT_EQ(first.next_catapult_game_type(), 0);

    auto& second = relaunch().state<Settings>();
    EXPECT_TRUE(second.sound && !second.music && second.vibration && second.rated);
    EXPECT_EQ(second.language, "de");
    EXPECT_FALSE(second.is_due(LevelTutorial::scales));
    EXPECT_TRUE(second.is_due(LevelTutorial::merge_kitchen));
    // The type alternates between 0 and 1, and its turn is stored: the first launch took 0, so
    // this one begins with 1.
    EXPECT_EQ(second.next_catapult_game_type(), 1);
    EXPECT_EQ(second.next_catapult_game_type(), 0);
}

// The first launch ends without a language and is not counted. The second counts once, though a
// language is chosen twice; the third starts with one stored and counts at once.
TEST_F(SettingsTest, ALaunchCountsOnlyOnceALanguageIsChosen) {
    state<Settings>().drop_language();
    relaunch().state<Settings>().drop_language();
    state<Settings>().choose_language("fr");
    state<Settings>().choose_language("en");
    EXPECT_EQ(state<Settings>().launch_count, 1);
    EXPECT_EQ(relaunch().state<Settings>().launch_count, 2);
}

TEST_F(MetricsTest, WordsNestAsJson) {
    auto& metrics = state<Metrics>();
    metrics.send_event("bare");
    metrics.send_event("one", {"a"});
    // Each word becomes the key of the next level and the last becomes the value. Numbers turn
    // into text, with 2.0 written as 2, and quotes are escaped.
    metrics.send_event("five", {"a", 5, "say \"c\"", 2.0, "e"});
    // Neither six words nor the name 10_sec_cutoff yields an event, so three events remain of
    // five.
    metrics.send_event("six", {1, 2, 3, 4, 5, 6});
    metrics.send_event("10_sec_cutoff", {"total"});
    EXPECT_THAT(events, ElementsAre("bare ", R"(one {"a":""})", R"(five {"a":{"5":{"say \"c\"":{"2":"e"}}}})"));
}

TEST_F(MetricsTest, NamesTellTheFirstSessionAndAnUpdatedInstall) {
    // In the first session the event goes out twice, once under each session name; after a
    // relaunch only the one for all sessions is sent.
    state<Metrics>().number_track_event(3, {"enter"});
    EXPECT_THAT(take_events(), ElementsAre(R"(0_1.29.10+numbers_1st_session {"number_3":"enter"})",
                                           R"(0_1.29.10+numbers_all_session {"number_3":"enter"})"));
    relaunch().state<Metrics>().session_pair(Family::popit, {});
    state<Metrics>().level_pair("aqua", {});
    EXPECT_THAT(take_events(), ElementsAre("popit_all_session ", "0_1.29.10+all_aqua "));

    // An older saved version turns the leading 0 into 1. The second relaunch shows that this mark
    // is kept and not worked out anew from the versions.
    put("settings.ini", "[rate]\nrunCnt=4\n[update]\nsaved_version=1.2\n");
    EXPECT_EQ(relaunch().state<Metrics>().metrics_version_info, "1_1.29.10+");
    EXPECT_EQ(relaunch().state<Metrics>().metrics_version_info, "1_1.29.10+");
}

TEST_F(MetricsTest, TimeIsReportedAsTheLargestBoundThatItExceeds) {
    auto& metrics = state<Metrics>();
    // Time adds up over the calls, as nothing resets it between them.
    const auto report_after = [&](double frames) {
        for (; frames > 0; --frames) running->clock.advance_frame();
        metrics.send_event_timer("t", "a", "b");
        return take_events();
    };
    // Before start_timing no time is reported, however long the clock has run.
    EXPECT_THAT(report_after(seconds(20) + 1), IsEmpty());
    metrics.start_timing();
    EXPECT_THAT(report_after(seconds(10)), IsEmpty());
    EXPECT_THAT(report_after(1), ElementsAre(R"(t {"a":{"b":{"spend_time":"spent_10"}}})"));
    // The total is now 10 s + 1 frame + 290 s - 1 frame, exactly 300 s. A bound must be exceeded,
    // so the report is still 240.
    EXPECT_THAT(report_after(seconds(290) - 1), ElementsAre(HasSubstr("spent_240")));
    metrics.send_time_spent(Family::counts, "aqua");
    // The event at 0 is the one for the first session, so the one for all sessions is at 1.
    EXPECT_THAT(events.at(1), HasSubstr(R"(counts_all_session {"aqua":{"spend_time":"spent_240"}})"));
}

TEST_F(RemoteTest, TheFirstAnswerReplacesOnlyTheValuesThatItHolds) {
    put("remote", R"({"mg_drag_fruits": "1", "startup_rateus": 0, "daily_watering_reward_multiplyer": 2.5, "new": 1})");
    Game& game = relaunch({.remote_configuration = path("remote")});
    auto& remote = state<Remote>();
    game.create<RemoteConfigLoader>();
    // This second answer comes after the file's and is ignored as a whole: playable_cnt stays at
    // its default of 3, although the file does not hold it either.
    state<Platform>().messages.post(RemoteValuesFetched{.values = {{"playable_cnt", 9}}});
    game.step();
    game.step();

    EXPECT_TRUE(remote.values_arrived && remote.drag_fruit && !remote.rate_prompt_at_start);
    EXPECT_EQ(remote.watering_reward_multiplier, 2.5);
    EXPECT_EQ(remote.playable_count, 3);
    EXPECT_FALSE(game.exists<RemoteConfigLoader>());
}

TEST_F(RemoteTest, AFailureSettlesOnTheDefaultsAndNamesTheFile) {
    Game& game = relaunch({.remote_configuration = path("nowhere")});
    int settled = 0;
    // Connected before the loader exists, so that no signal can be missed.
    state<Remote>().settled.connect([&] { ++settled; });
    game.create<RemoteConfigLoader>();
    game.step();

    EXPECT_EQ(settled, 1);
    EXPECT_FALSE(state<Remote>().values_arrived);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("nowhere")));
}

}  // namespace
}  // namespace tt

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "platform/platform.h"
#include "progress/progress.h"
#include "progress/tracks.h"
#include "services/ad_video/ad_video_plan.h"
#include "services/ad_video/movie_player.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Room level_before_video = Room::rescue_3;
constexpr Room later_level = Room::rescue_4;
// The test number 4 matches the event name AB_test_4 that reports() asks for, so the two change
// together.
constexpr const char* enabled = R"({"advideo_enabled": 1, "advideo_test_number": 4})";

// Opens and then says nothing, or only fails.
struct MuteVideo : AdVideo {
    explicit MuteVideo(MessageQueue& queue, bool fails) : messages(queue), fails(fails) {}

    void prepare(std::string_view) override {}
    std::string path() const override { return "mute.ogv"; }
    bool can_show() const override { return true; }
    // Returns true even when it is to fail: the error arrives only as a message, after the caller
    // has taken the video for opened.
    bool open(const std::string&) override {
        if (fails) messages.post(AdVideoMessage::error);
        return true;
    }
    void start() override {}
    void advance() override {}
    // With neither a picture nor a sound to offer, this player gives the screen nothing to show
    // that it is running, and only an error or the time limit can end it.
    const Image* picture() const override { return nullptr; }
    std::shared_ptr<const Recording> sound() const override { return nullptr; }
    void close() override {}

    MessageQueue& messages;
    bool fails;
};

class AdVideoScreen : public testing::Test {
protected:
    // Writes the config file before returning the setup that names it, so the Player must be built
    // from the result afterwards.
    PlayerSetup on_android(bool sound = true, const char* remote = enabled) {
        std::ofstream(folder.path() / "config.json") << R"({"test_ads": true})";
        return {.sound = sound,
                .remote_values = remote,
                .options = {
                    .game = {.config = folder.path() / "config.json", .window = {1024, 512}, .platform = Os::android}}};
    }

    static void wait_for_remote_values(Player& player) {
        ASSERT_TRUE(player.wait_until([&] { return player.game().state<Remote>().values_arrived; }));
    }

    // Asked of the player's own progress rather than written down, so the tests hold for whatever
    // level comes next there.
    static Room level_after_video(const Player& player) {
        return player.game().state<Progress>().level_after(level_before_video);
    }

    // The end-of-level screen of the level before the video, and its hint on to the next.
    static void finish_the_level_before(Player& player) {
        // The order matters. The remote values switch the video on, so they must be there before
        // the level ends; the level must be opened before its end screen is entered; and the
        // events are forgotten last, so that the first report left is the video's own.
        wait_for_remote_values(player);
        player.game().state<Progress>().open_level(level_before_video);
        player.enter(Room::end_of_level, set_of(level_before_video));
        player.forget_events();
        ASSERT_TRUE(player.follow_hints_until([&] { return player.room() != Room::end_of_level; }));
    }

    // The events come in the order they were sent, which the tests use: front() is the entry and
    // back() the way out.
    static std::vector<std::string> reports(const Player& player) { return player.analytics("AB_test_4"); }

    static bool shows_interstitial(const Player& player) { return !player.instances("test_interstitial").empty(); }

    // Belongs to the fixture, so it outlives each Player made in a test body, whose config lies in
    // it.
    TempFolder folder;
};

TEST_F(AdVideoScreen, AfterTheThirdLevelTheVideoPlaysAndTheCrossLeadsToTheNextLevelWithNoAdForAWhile) {
    for (const bool sound : {true, false}) {
        Player player(on_android(sound));
        finish_the_level_before(player);
        ASSERT_EQ(player.room(), Room::ad_video);
        ASSERT_TRUE(player.wait_until([&] { return player.game().exists<MovieCloseButton>(); }, seconds(1)));
        EXPECT_EQ(std::ranges::count(player.seen("sound"), "ad_video"), sound ? 1 : 0);
        EXPECT_EQ(player.game().find<StillPicture>()->position, player.game().view.top_left());

        // Two short of seven seconds, and the cross is then reported with "7". Another wait here
        // can change the number expected below.
        player.wait(seconds(7) - 2);
        player.tap(*player.game().find<MovieCloseButton>());
        ASSERT_TRUE(player.wait_for(level_after_video(player), seconds(3)));
        EXPECT_EQ(reports(player).front(), R"({"fake_shot_000":"enter"})") << "group a, first session, first view";
        EXPECT_EQ(reports(player).back(), R"({"fake_shot_000":{"exit":{"exit_cross":"7"}}})");

        // Going from a level to the menu is a step that can bring an interstitial, but none may
        // come so soon after the video.
        player.enter(Room::rescue_1, 1);
        player.enter(Room::menu);
        EXPECT_FALSE(shows_interstitial(player));
    }
}

TEST_F(AdVideoScreen, TheVideoEndsOnItsLastFrameWithTheGamesPictureAndThePlayButtonLeadsOn) {
    Player player(on_android());
    finish_the_level_before(player);
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<MoviePlayButton>(); }, seconds(12)));
    const auto button = player.game().find<MoviePlayButton>();
    const auto pictures = player.game().all<StillPicture>();
    ASSERT_EQ(pictures.size(), 2U) << "the label and the game's picture";
    // Relies on the order of creation: the label comes first and the game's picture last.
    const Rect picture = pictures.back()->box().value();
    const Rect play = button->box().value();
    // The vertical axis points down, so this puts the picture wholly above the button.
    EXPECT_LT(picture.bottom, play.top);
    EXPECT_TRUE(player.game().view.contains(picture.top_left()) && player.game().view.contains(play.corners()[2]));

    player.wait(seconds(1));
    player.tap(*button);
    ASSERT_TRUE(player.wait_for(level_after_video(player), seconds(3)));
    EXPECT_THAT(reports(player).back(), HasSubstr(R"("exit_play_now")"));
    // Looked for among all the reports, since the one for the tenth second comes before the exit,
    // which is last.
    EXPECT_THAT(reports(player), Contains(R"({"fake_shot_000":{"video_sec":"10"}})"));
}

TEST_F(AdVideoScreen, ASecondViewIsToldApartAndTheGroupStaysTheInstallsOwn) {
    Player player(on_android());
    // Stored before the remote values are applied, so that the set-up finds a group and must keep
    // it rather than choose one.
    player.game().state<Progress>().game_file.store("advideo_group", "b");
    init_ad_video_from_remote(player.game());
    // The first digit is the group, 0 for a and 1 for b, and the last counts the views, so group b
    // reports 100 on the first view and 101 on the second.
    for (const char* cell : {"fake_shot_100", "fake_shot_101"}) {
        play_ad_video(player.game(), later_level, set_of(later_level));
        ASSERT_TRUE(player.wait_until([&] { return player.game().exists<MovieCloseButton>(); }, seconds(1)));
        // Doubled braces stand for single ones in fmt, so the first pass looks for
        // {"fake_shot_100":"enter"}.
        EXPECT_THAT(reports(player), Contains(fmt::format(R"({{"{}":"enter"}})", cell)));
        player.tap(*player.game().find<MovieCloseButton>());
        ASSERT_TRUE(player.wait_for(later_level, seconds(3)));
    }
    EXPECT_EQ(player.game().state<Progress>().game_file["advideo_group"].text(), "b");
}

TEST_F(AdVideoScreen, APlayerThatFailsOrNeverAnswersIsLeftAtOnceOrAfterFiveSeconds) {
    for (const bool fails : {true, false}) {
        Player player(on_android());
        Platform& platform = player.game().state<Platform>();
        platform.ad_video = std::make_unique<MuteVideo>(platform.messages, fails);
        init_ad_video_from_remote(player.game());
        player.forget_events();
        ASSERT_TRUE(play_ad_video(player.game(), later_level, set_of(later_level)));
        // The silent player is given up after five seconds, so seven leave two for the change of
        // room; the failing one gets just those two.
        ASSERT_TRUE(player.wait_for(later_level, seconds(fails ? 2 : 7)));
        EXPECT_THAT(reports(player).back(),
                    HasSubstr(fails ? R"({"exit_player_error":"0"})" : R"({"exit_player_error":"5"})"));
        EXPECT_FALSE(player.game().exists<MovieCloseButton>());
    }
}

TEST_F(AdVideoScreen, WithoutAVideoTheLevelEndGoesStraightOnWithItsInterstitial) {
    // Two ways to have no video: switched off remotely on Android, or switched on but on a
    // platform that is not a phone.
    for (const char* remote : {R"({"advideo_enabled": 0})", enabled}) {
        // Compares pointers, not text. It works because the second entry of the list is the
        // constant `enabled` itself; an equal string written out here could count as another.
        const bool switched_off = remote != enabled;
        std::ofstream(folder.path() / "config.json") << R"({"test_ads": true})";
        PlayerSetup setup = on_android(true, remote);
        if (!switched_off) setup.options.game.platform = Os::other;  // the stand-ins play only on a phone
        Player player(setup);
        // The first interstitial is requested after 30 seconds, so without this wait none would be
        // ready at the level's end.
        player.wait(seconds(31));
        finish_the_level_before(player);
        EXPECT_EQ(player.room(), level_after_video(player)) << remote;
        EXPECT_TRUE(shows_interstitial(player)) << remote;
    }
}

}  // namespace
}  // namespace tt

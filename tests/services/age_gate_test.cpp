/*
 * Checks the age question at two levels: the wheel's motion alone, fed with finger positions frame
 * by frame, and then the whole screen, worked by a simulated player who taps and drags. The screen
 * tests start each Player on the same temporary folder, so players made in one test share their
 * saves, which is how a later launch differs from a first one. What comes out is read from the
 * window's age, the test ads, the opened links and the analytics.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "platform/platform.h"
#include "platform/test_ads.h"
#include "services/age_gate/age_gate.h"
#include "services/age_gate/age_screen.h"
#include "services/age_gate/wheel_motion.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr double row = WheelMotion::row_height;

// Lets the wheel run until it stands still.
WheelMotion& settle(WheelMotion& wheel) {
    // The first advance runs even when moving() is already false, and the cap of 200 frames ends
    // the loop for a wheel that never rests.
    for (int frame = 0; frame < 200 && (wheel.moving() || frame == 0); ++frame) wheel.advance();
    return wheel;
}

TEST(YearWheel, ATapBringsTheTappedRowToTheMiddleAndANearTapNothing) {
    const struct {
        double tap;
        int row;
    } cases[] = {{85, 11}, {-85, 9}, {170, 12}, {30, 10}, {-30, 10}};
    // Press and release share one place, which makes it a tap: 85 below the middle is one row on
    // (10 to 11), 170 is two, and 30 still falls on the middle row.
    for (const auto& [tap, expected] : cases) {
        WheelMotion wheel(120, 10);
        wheel.press(0, tap);
        wheel.hold(0, tap);
        wheel.release(tap);
        EXPECT_EQ(settle(wheel).row(), expected) << tap;
        EXPECT_EQ(wheel.offset(), expected * row) << tap;
    }
}

TEST(YearWheel, AFlingCoastsAndComesToRestExactlyOnARowWithinTheEnds) {
    for (const double step : {-60.0, -7.0, 9.0, 33.0, 200.0}) {
        WheelMotion wheel(120, 60);
        wheel.press(0, 0);
        for (int frame = 1; frame <= 4; ++frame) {
            // Positions count from the press, not from the frame before: a step of 33 gives -33,
            // -66, -99 and -132, and the release repeats the last.
            wheel.hold(0, -step * frame);
            wheel.advance();
        }
        wheel.release(-step * 4);
        settle(wheel);
        EXPECT_EQ(wheel.offset(), wheel.row() * row) << step;
        EXPECT_GE(wheel.row(), 0);
        EXPECT_LE(wheel.row(), 120);
        EXPECT_EQ(wheel.row() > 60, step > 0) << "a finger going up brings older ages";
    }
    // One row is left above, so a pull of 300 downward has to end at row 0 and not beyond it.
    WheelMotion near_the_top(120, 1);
    near_the_top.press(0, 0);
    near_the_top.hold(0, 300);
    near_the_top.advance();
    near_the_top.release(300);
    EXPECT_EQ(settle(near_the_top).row(), 0);
}

class AgeScreen : public testing::Test {
protected:
    PlayerSetup on(Os os) {
        std::ofstream(folder.path() / "config.json")
            << R"({"test_ads": true, "privacy_page": "https://example.org/p"})";
        return {.options = {.game = {.data_dir = folder.path() / "data",
                                     .config = folder.path() / "config.json",
                                     .window = {1024, 512},
                                     .platform = os}}};
    }

    static Vec2 wheel_centre(const Player& player) { return player.game().find<AgeWheel>()->position; }
    static void tap_button(Player& player, WheelButton::Kind kind) {
        // The button is picked by its index, cancel at 0 and ok at 1, so this depends on the order
        // in which all() lists them.
        player.wait(6);
        const auto buttons = player.game().all<WheelButton>();
        player.tap(buttons.at(kind == WheelButton::Kind::ok ? 1 : 0)->position);
        player.wait(3);
    }

    TempFolder folder;
};

TEST_F(AgeScreen, AParentChoosesAYearOnTheWheelAndConfirmsOnceAnInstall) {
    Player player(on(Os::other));
    ASSERT_TRUE(player.wait_for(Room::age_input));
    const auto window = player.game().find<AgeWindow>();

    player.tap(*player.game().find<AgeConfirmButton>());  // with no year it opens the wheel
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<AgeWheel>(); }, 20));
    tap_button(player, WheelButton::Kind::ok);  // on the placeholder: nothing
    ASSERT_TRUE(player.game().exists<AgeWheel>());

    player.tap(wheel_centre(player) + Vec2{0, 85});
    player.wait(30);
    tap_button(player, WheelButton::Kind::ok);
    ASSERT_FALSE(player.game().exists<AgeWheel>());
    EXPECT_EQ(window->age(), 14) << "the row below the placeholder";

    player.tap(window->position);  // a flick up brings older years
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<AgeWheel>(); }, 5));
    const Vec2 centre = wheel_centre(player);
    player.drag({centre + Vec2{0, 80}, centre + Vec2{0, -60}}, 35);
    player.wait(seconds(2));
    tap_button(player, WheelButton::Kind::ok);
    ASSERT_FALSE(player.game().exists<AgeWheel>());
    const int flung = window->age().value();
    EXPECT_GT(flung, 20);

    player.tap(window->position);  // open it again, on the age chosen, and turn it a year on
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<AgeWheel>(); }, 5));
    player.tap(wheel_centre(player) + Vec2{0, 85});
    player.wait(30);
    tap_button(player, WheelButton::Kind::cancel);
    EXPECT_FALSE(player.game().exists<AgeWheel>()) << "cancel keeps the year chosen before";

    player.tap(*player.game().find<AgeConfirmButton>());
    ASSERT_TRUE(player.wait_for(Room::menu, seconds(2)));
    // The age must be the one from before the cancelled turn; had that turn been kept, it would be
    // flung + 1.
    EXPECT_EQ(static_cast<TestAds&>(*player.game().state<Platform>().ads).age, flung);
    // Doubled braces are fmt's way to write one brace: an age of 25 gives
    // {"age_gate":{"age_input":"25"}}. Other events may stand between these.
    EXPECT_THAT(player.analytics("ads_counter"),
                IsSupersetOf<std::vector<std::string>>(
                    {R"({"age_gate":"age_request"})", fmt::format(R"({{"age_gate":{{"age_input":"{}"}}}})", flung),
                     R"({"age_gate":{"adult":"1"}})", R"({"consent":"test_consent"})"}));
    player.wait(seconds(3));
    EXPECT_EQ(player.room(), Room::menu);
}

TEST_F(AgeScreen, TheAgeScreenComesOnlyOnceAnInstallAndNeverOnAPhone) {
    {
        // The inner scope ends the first player before the next one starts on the same saves.
        Player first(on(Os::other));
        ASSERT_TRUE(first.wait_for(Room::age_input));
    }
    Player again(on(Os::other));
    EXPECT_FALSE(again.wait_for(Room::age_input, seconds(10)));

    // With the saves gone the phone counts as a new install, so it is the platform, not an earlier
    // answer, that keeps the screen away.
    std::filesystem::remove_all(folder.path() / "data");
    Player phone(on(Os::android));
    EXPECT_FALSE(phone.wait_for(Room::age_input, seconds(10)));
    EXPECT_EQ(phone.game().state<AgeGate>().stage, AgeGate::Stage::asked);
}

TEST_F(AgeScreen, TheLinkOpensThePublishersPrivacyPage) {
    Player player(on(Os::other));
    ASSERT_TRUE(player.wait_for(Room::age_input));
    player.tap(*player.game().find<PrivacyLink>());
    EXPECT_THAT(player.seen("url"), Contains("https://example.org/p"));
    EXPECT_THAT(player.analytics("ads_counter"), Contains(R"({"age_gate":"policy_link"})"));
}

}  // namespace
}  // namespace tt

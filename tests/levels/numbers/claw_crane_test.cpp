#include <gmock/gmock.h>

#include "core/settings.h"
#include "levels/numbers/claw_crane/claw_crane.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::string step(const std::string& words) { return R"({"number_15":{"rescue":)" + words + "}}"; }

// No room of the chain holds the crane, so it plays in the test room.
void enter_crane(Player& player) {
    define_room(player.game(), Room::test, claw_crane_room());
    player.enter(Room::test, 15);
}

TEST(ClawCrane, TheHintsAloneTeachThenCatchTheNumberAndLeadToTheBathroom) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound, wide" : "without sound, 4:3");
        PlayerSetup setup{.sound = sound};
        if (!sound) setup.options.game.window = {1024, 768};
        Player player(setup);
        enter_crane(player);
        const auto& settings = player.game().state<Settings>();
        ASSERT_TRUE(settings.is_due(LevelTutorial::crane));
        ASSERT_TRUE(player.follow_hints_until([&] { return !settings.is_due(LevelTutorial::crane); }))
            << "the lesson never ended";
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));

        const auto reports = player.analytics("numbers_all_session");
        EXPECT_THAT(reports, Contains(step(R"({"tutorial":"start"})")));
        EXPECT_THAT(reports, Contains(step(R"({"tutorial":"finish"})")));
        EXPECT_THAT(reports, Contains(HasSubstr(R"("first_tap_without_move")")));
        EXPECT_THAT(reports, Contains(HasSubstr(R"("rescue":{"spend_time")")));
        EXPECT_THAT(player.seen("voice"), Contains("g15_toys_4"));
        EXPECT_EQ(player.game().state<Journey>().game_set, 15);
    }
}

// A second visit, after the lesson: free play from the start.
class ClawCraneFreePlay : public testing::Test {
protected:
    ClawCraneFreePlay() {
        player.game().state<Settings>().mark_done(LevelTutorial::crane);
        enter_crane(player);
        EXPECT_TRUE(player.wait_until([&] { return !player.instances("g5_game_15_crane").empty(); }));
        crane = player.instances("g5_game_15_crane").at(0);
    }

    // Down and up again after so many frames, on the pad well away from the crane.
    void press_for(long frames, Vec2 at = {512, 470}) {
        player.playtest().down(0, at);
        player.wait(frames);
        player.playtest().up(0);
        player.wait();
    }
    bool dropping() const { return crane->animation().starts_with("go_down"); }
    long reports_of(const std::string& name) const {
        return std::ranges::count_if(player.analytics("numbers_all_session"),
                                     [&](const std::string& r) { return r.find(name) != std::string::npos; });
    }

    Player player;
    Ref<Instance> crane;
};

TEST_F(ClawCraneFreePlay, TheSecondVisitSpeaksAllFiveLinesAndTeachesNothing) {
    ASSERT_TRUE(player.wait_until([&] { return player.seen("voice").size() >= 5; }, seconds(30)));
    EXPECT_THAT(player.seen("voice"),
                testing::ElementsAre("g15_toys_1", "g15_toys_5", "g15_toys_2", "g15_toys_3", "g15_toys_4"));
    EXPECT_EQ(reports_of("tutorial"), 0);
}

// 100 ms is three frames: a press that long is a tap; one frame more is a drag, which moves the crane instead.
TEST_F(ClawCraneFreePlay, APressOfThreeFramesDropsTheClawAndALongerOneDragsTheCrane) {
    player.wait(seconds(1));
    press_for(4, {crane->position.x, 470});
    EXPECT_FALSE(dropping());
    press_for(3);
    player.wait(3);
    EXPECT_TRUE(dropping());
}

// The claw drops only once its swing has settled and the carriage stands still.
TEST_F(ClawCraneFreePlay, ATapWhileTheClawSwingsWaitsForItToSettle) {
    player.wait(seconds(1));
    player.drag({{512, 470}, {300, 470}}, 20);
    ASSERT_TRUE(player.wait_until([&] { return crane->frame() >= 4; }, seconds(3)));
    press_for(2);
    EXPECT_FALSE(dropping());
    ASSERT_TRUE(player.wait_until([&] { return dropping(); }, seconds(3)));
    EXPECT_LT(std::abs(crane->position.x - crane->previous_position.x), 0.01);
}

TEST_F(ClawCraneFreePlay, TheCraneKeepsWithinItsBordersWhereverItIsDragged) {
    for (const double far : {0.0, 1024.0}) {
        player.drag({crane->position + Vec2{0, 300}, {far, 400}}, 20);
        ASSERT_TRUE(player.wait_until([&] { return std::abs(crane->position.x - 512) >= 280; }, seconds(5)));
        player.wait(seconds(1));
        EXPECT_NEAR(crane->position.x, far == 0 ? 232 : 792, 0.01);
    }
}

// Drops with and without a drag before them, each while the number heads away from the claw, so that all miss.
TEST_F(ClawCraneFreePlay, ThreeMissesAfterMixedDragsReportThree) {
    const auto number = player.instances("g5_game_15_number").at(0);
    const auto heading_away = [&] {
        const double ahead = number->position.x - crane->position.x;
        return crane->frame() < 2 && !dropping() &&
               (number->animation() == "action_2" ? ahead < -200 : number->animation() == "action_2_1" && ahead > 200);
    };
    for (int drop = 0; drop < 3; ++drop) {
        if (drop == 1) press_for(6, {crane->position.x + 20, 470});
        ASSERT_TRUE(player.wait_until(heading_away, seconds(30)));
        press_for(2);
        EXPECT_TRUE(dropping());
        ASSERT_TRUE(player.wait_until([&] { return !dropping(); }));
    }
    EXPECT_EQ(reports_of(R"("stay_tap":"0")"), 2);
    EXPECT_EQ(reports_of(R"("move_tap":"0")"), 1);
    EXPECT_THAT(player.analytics("numbers_all_session"), Contains(step(R"({"catch_3_balls":"3"})")));
}

}  // namespace
}  // namespace tt

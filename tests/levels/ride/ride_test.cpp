/*
 * Rides the first track with simulated fingers and checks where the rider gets to, which hands
 * show and what is reported. RidingPlayer enters the ride and records the furthest and steepest
 * point at the start of each frame, so a test can look back on a whole stretch after it has been
 * ridden. Tests either press where the HoldHand shows and lift when they choose, or copy the hands
 * until a new one comes. TestRoad clears the real track away and puts a flat one in its place, for
 * cases that need exact distances.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "core/hints/hands.h"
#include "levels/ride/ride/controls.h"
#include "levels/ride/ride/rider.h"
#include "support/linked_assets.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;

// On the first track, on the scooter, as a developer's room starts it.
struct RidingPlayer : Player {
    // The frame handler keeps this pointer, so a RidingPlayer must stay where it was built.
    explicit RidingPlayer(PlayerSetup setup = {}) : Player(Room::ride, {}, std::move(setup)) {
        game().frame_begins.connect([this] {
            // There are frames without a rider, such as after the ride has been left, and x()
            // needs one.
            if (!rider()) return;
            ridden.furthest = std::max(ridden.furthest, x());
            ridden.steepest = std::max(ridden.steepest, rider()->angle);
        });
    }

    Ref<Rider> rider() const { return game().find<Rider>(); }
    double x() const { return rider()->position.x; }

    // Presses where the hand shows, and holds on.
    void hold_where_the_hand_shows(int finger = 0) {
        // A failed ASSERT leaves just this helper, not the test that called it. On success the
        // finger stays down, and the caller lifts it with up.
        ASSERT_TRUE(wait_until([&] { return game().exists<HoldHand>(); }, seconds(10)));
        // The hand exists before it presses, and its position is taken once it does.
        ASSERT_TRUE(wait_until([&] { return game().find<HoldHand>()->is_pressing(); }, seconds(2)));
        playtest().down(finger, game().find<HoldHand>()->position);
        wait();
    }
    // Copies the hand that shows, until the next hold hand.
    void ride_by_the_hands_until_the_next_hold_hand() {
        // Remembers which hand is there now, so that the wait below ends at a different one and
        // not at once.
        const Ref<HoldHand> shown = game().find<HoldHand>();
        // Starts the record afresh from where she is, otherwise an earlier and further ride would
        // hide a roll back.
        ridden = {x(), rider()->angle};
        EXPECT_TRUE(follow_hints_until(
            [&] {
                const Ref<HoldHand> hand = game().find<HoldHand>();
                return hand && hand != shown;
            },
            seconds(30)));
    }
    // The oldest report comes first: the tests look for the entry at the front and the exit at the
    // back.
    std::vector<std::string> actions() const {
        std::vector<std::string> words;
        for (const std::string& report : analytics("all_platformer_1")) words.push_back(report);
        return words;
    }

    // How far and how steeply she has ridden, from the first frame or the last hand that was copied.
    struct {
        double furthest = 0;
        double steepest = 0;
    } ridden;
};

TEST(Ride, HoldingWhereTheHandShowsRidesHerOverEverythingToTheEnd) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        RidingPlayer player({.sound = sound});
        player.hold_where_the_hand_shows();
        ASSERT_TRUE(player.wait_until([&] { return player.rider()->has_finished(); }, seconds(60)));
        // The finger is still down here, so the finish itself must have switched the touch off.
        EXPECT_FALSE(player.game().find<RideFinger>()->touch_enabled);
        ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(20)));
        player.playtest().up(0);

        const auto reports = player.actions();
        // A fatal check, because the lines below index from the end and would reach outside a
        // shorter list.
        ASSERT_GE(reports.size(), 4u);
        EXPECT_THAT(reports.front(), HasSubstr("enter"));
        EXPECT_THAT(reports, Contains(HasSubstr("\"start\"")));
        // All nine digits lie on the way of a rider who just holds on.
        for (int digit = 1; digit <= 9; ++digit) {
            EXPECT_THAT(reports, Contains(HasSubstr("number_" + std::to_string(digit) + "_collected")));
        }
        EXPECT_THAT(reports, Contains(HasSubstr("obstacle_passed_passable")));
        EXPECT_THAT(reports, Contains(HasSubstr("obstacle_passed_breakable")));
        EXPECT_THAT(reports[reports.size() - 2], HasSubstr("exit"));
        EXPECT_THAT(reports.back(), HasSubstr("exit_success"));
        if (sound) {
            EXPECT_THAT(player.seen("voice"), Contains("g_platformer_3"));
        }
    }
}

// The road starts level, so the first hand finds her standing still at the foot of the first slope.
TEST(Ride, TheHandHoldsOnTheRoadAheadOfHerUntilSheIsOverTheNextTop) {
    RidingPlayer player;
    // One frame more than the timer, so that a hand which comes exactly when it runs out is still
    // seen.
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<HoldHand>(); }, help_timer + 1));
    const Ref<HoldHand> hand = player.game().find<HoldHand>();
    EXPECT_TRUE(player.game().view.contains(hand->position));
    EXPECT_GT(hand->position.x, player.x() + 100) << "it hides her";
    EXPECT_NEAR(hand->position.y, player.rider()->position.y, 60) << "it is off the road";
    ASSERT_TRUE(player.wait_until([&] { return hand->is_pressing(); }, seconds(1)));
    const long pressed = player.game().frame();
    ASSERT_TRUE(player.wait_until([&] { return !hand->is_pressing(); }, seconds(10)));
    // Both sides are in frames: seconds turns a time into a frame count.
    EXPECT_GE(player.game().frame() - pressed, seconds(3));

    // The Ref turns empty when its hand is destroyed, so this waits for a second hand that has
    // replaced the first. Copying the hands starts from that one.
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<HoldHand>() && !hand; }, help_timer));
    player.ride_by_the_hands_until_the_next_hold_hand();
    EXPECT_GT(player.ridden.steepest, 8) << "she never came to a slope";
    // Up to 50 units behind her furthest point is allowed. More means that the hand let go before
    // she was over the top.
    EXPECT_GT(player.x(), player.ridden.furthest - 50) << "she rolled back down the slope";
}

TEST(Ride, LetGoUphillSheRollsBackButNeverPastWhereSheStartedAndTheHandCarriesHerOver) {
    RidingPlayer player;
    const double start = player.x();
    player.hold_where_the_hand_shows();
    // An angle above 8 puts her well on the slope, where letting go makes her roll.
    ASSERT_TRUE(player.wait_until([&] { return player.rider()->angle > 8; }, seconds(20)));
    player.playtest().up(0);
    const double let_go = player.x();
    ASSERT_TRUE(player.wait_until([&] { return player.x() < let_go - 50; }, seconds(20)));
    player.wait(seconds(20));
    // After twenty more seconds of rolling she may be back at the start, and the 1 is slack for
    // rounding.
    EXPECT_GE(player.x(), start - 1);
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<HoldHand>(); }, seconds(8)));

    player.ride_by_the_hands_until_the_next_hold_hand();
    // The point where she was let go lies on the slope, so the hands must bring her at least 100
    // units beyond it.
    EXPECT_GT(player.ridden.furthest, let_go + 100);
    EXPECT_GT(player.x(), player.ridden.furthest - 50) << "she rolled back down the slope";
}

TEST(Ride, LettingGoJustBeforeAnObstacleIsReportedOnceAsAStop) {
    RidingPlayer player;
    player.hold_where_the_hand_shows();
    const auto near_a_cone = [&] {
        // There may be no next obstacle, so it is tested before it is read. The distance runs to
        // the obstacle's trigger, not to its place.
        const auto& next = player.rider()->next_obstacle();
        return next && next->type == "conus" && next->trigger - player.x() < 250;
    };
    ASSERT_TRUE(player.wait_until(near_a_cone, seconds(20)));
    player.playtest().up(0);
    player.wait(2);
    // Pressing and letting go again within a few frames leaves her before the same cone, and this
    // second stop must not be reported.
    player.playtest().down(0, {512, 300});
    player.wait(2);
    player.playtest().up(0);
    player.wait();
    const auto reports = player.actions();
    EXPECT_EQ(std::ranges::count_if(reports,
                                    [](const std::string& report) {
                                        return report.find("obstacle_stopped_breakable") != std::string::npos;
                                    }),
              1);
}

TEST(Ride, OnlyTheFirstFingerOnTheScreenDrivesHer) {
    RidingPlayer player;
    // Finger 0 drives from here on, and finger 1 comes and goes while it is down.
    player.hold_where_the_hand_shows(0);
    player.wait(seconds(1));
    player.playtest().down(1, {700, 300});
    player.wait();
    player.playtest().up(1);
    player.wait(seconds(1));
    const double still_held = player.x();
    player.wait(10);
    // More than 50 units in 10 frames is over 5 a frame, which she keeps up just while she is
    // still driven.
    EXPECT_GT(player.x(), still_held + 50) << "she slowed when the second finger lifted";
    player.playtest().up(0);
    // Five seconds to roll out, after which the same 10 frames must bring less than 50 units in
    // either direction.
    player.wait(seconds(5));
    const double let_go = player.x();
    player.wait(10);
    EXPECT_LT(std::abs(player.x() - let_go), 50);
}

bool a_bird_in_sight(const Player& player) {
    bool seen = false;
    // The birds exist before they can be seen, so their visible flag is asked and not their
    // number.
    player.game().each<TreeBird>([&](const TreeBird& bird) { seen = seen || bird.visible; });
    return seen;
}

TEST(Ride, TheHornsHandWaitsUntilNoOtherHandShows) {
    RidingPlayer player;
    player.hold_where_the_hand_shows();
    ASSERT_TRUE(player.wait_until([&] { return a_bird_in_sight(player); }, seconds(40)));
    // Letting go brings the hold hand back into play, so the horn's hand has another one to wait
    // for.
    player.playtest().up(0);
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<TapHand>(); }, seconds(60)));
    EXPECT_FALSE(player.game().exists<HoldHand>());
    EXPECT_NEAR(distance(player.game().find<TapHand>()->position, player.game().find<HornButton>()->position), 0, 1);
}

TEST(Ride, TheHornSendsTheBirdsOffOnceItsHonkHasEnded) {
    RidingPlayer player;
    const auto horn = player.game().find<HornButton>();
    player.tap(*horn);  // at once: no bird is in sight yet
    // A tap during a honk goes unreported, as the end of this test shows, so the first honk gets
    // time to finish.
    player.wait(seconds(3));
    EXPECT_THAT(player.actions(), Contains(HasSubstr("tap_horn_0")));
    player.hold_where_the_hand_shows();
    ASSERT_TRUE(player.wait_until([&] { return a_bird_in_sight(player); }, seconds(40)));
    // Counted before the honk, to compare with the number left when birds have flown away.
    const int birds = player.game().count<TreeBird>();
    player.tap(horn->position, 1);
    player.wait(2);
    int flying = 0;
    // flying gives true or false, which adds 1 or 0.
    player.game().each<TreeBird>([&](const TreeBird& bird) { flying += bird.flying(); });
    EXPECT_GT(flying, 0);
    const auto reports_after_one = player.actions().size();
    player.tap(horn->position, 1);  // while it still honks
    EXPECT_EQ(player.actions().size(), reports_after_one);
    ASSERT_TRUE(player.wait_until([&] { return player.game().count<TreeBird>() < birds; }, seconds(5)));
}

TEST(Ride, ATrackThatCannotBeReadLeadsStraightBackToTheMenu) {
    // Stands for a missing file, an object without the track's lists, and valid JSON that is no
    // object.
    for (const char* damage : {"", "{\"road_x\": 200}", "[1, 2, 3]"}) {
        SCOPED_TRACE(damage);
        const LinkedAssets assets;
        const auto track = assets.take_away("sd/rm_platformer_assets/tracks/lvl_1.0.json");
        // With nothing to write, the file stays missing after take_away.
        if (*damage) std::ofstream(track) << damage;
        std::vector<std::string> warnings;
        // A plain Player, since RidingPlayer would enter the ride in its constructor, before the
        // warnings are listened to.
        Player player({.options = {.game = {.assets = assets.path()}}});
        player.game().log.warning.connect([&](std::string_view line) { warnings.emplace_back(line); });
        player.enter(Room::ride);
        EXPECT_TRUE(player.wait_for(Room::menu, seconds(5)));
        EXPECT_FALSE(player.game().exists<Rider>());
        EXPECT_THAT(warnings, Contains(HasSubstr("lvl_1.0.json")));
    }
}

TEST(Ride, LeavingForTheMenuReportsAFailedExit) {
    RidingPlayer player;
    player.back();
    ASSERT_TRUE(player.wait_for(Room::menu, seconds(5)));
    const auto reports = player.actions();
    ASSERT_GE(reports.size(), 2u);
    EXPECT_THAT(reports.back(), HasSubstr("exit_fail"));
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

// A flat road of its own, in place of the track's, with what the test stands on it.
struct TestRoad : RidingPlayer {
    // RidingPlayer has already started the real ride, so its control, rider, obstacles and numbers
    // are removed first. The members declared below are ready by the time this body runs.
    TestRoad() {
        for (const char* type :
             {"platformer_control", "platformer_squirrel", "platformer_obstacle", "platformer_number"})
            for (const Ref<Instance>& instance : instances(type)) instance.destroy();
        wait();
        // Thirty pieces at one height, so no slope speeds her up or slows her down.
        track->road.assign(30, {400, 400, 400});
    }
    void place(double x, const std::string& type) {
        Obstacle obstacle{{x, 0, 0, type}};
        // Sets the height and angle for this type, so it must come before the position is read for
        // the new object.
        track->stand_on_road(obstacle, ThingKind::obstacle);
        game().create<RoadObstacle>(Vec2{obstacle.x, obstacle.y}, 6, obstacle, Callback{});
    }
    Ref<Rider> ride_from(double x) {
        const auto rider =
            game().create<Rider>(Vec2{x, 400}, 4, track, transports[0],
                                 RiderReports{{}, {&*game().find<Instance>(), [this] { ++finishes; }}, {}});
        // Held from the start without a finger, and nothing here lets go.
        rider->hold(true);
        return rider;
    }

    std::shared_ptr<RideTrack> track = std::make_shared<RideTrack>();
    int finishes = 0;
};

TEST(Ride, AFinishPassedInTheLoopIsStillReachedAfterIt) {
    TestRoad road;
    road.place(1000, "petlia_part_1");
    // 150 units past the start of the loop, so she does not reach it along the road in the usual
    // way.
    road.place(1150, "finish");  // where the loop carries her
    const auto rider = road.ride_from(700);
    ASSERT_TRUE(road.wait_until([&] { return rider->has_finished(); }, seconds(30))) << "at " << rider->position.x;
    // Passing it in the loop and reaching it afterwards must add up to a single finish.
    EXPECT_EQ(road.finishes, 1);
    ASSERT_TRUE(road.wait_until([&] { return !rider->is_moving(); }, seconds(10)));
    // She rolls on for about 200 units after the finish: 1150 + 200 = 1350, give or take 10.
    EXPECT_NEAR(rider->position.x, 1150 + 200, 10);
}

}  // namespace
}  // namespace tt

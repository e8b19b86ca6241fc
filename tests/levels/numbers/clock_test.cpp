/*
 * Plays the clock room with a simulated finger, from taking a waiting number to the end of the
 * level, and checks positions, animations and analytics on the way. Single-number tests start a
 * Player in Room::clock and go through drop_at, which puts the number on the board or misses. With
 * 20 the room goes on after the landing: the FinalClock fixture puts 20 on its spot and waits for
 * the hands, and only then can turn move them. Nothing is shared between tests, since each one
 * builds its own Player.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "core/hints/hands.h"
#include "hub/daily/daily.h"
#include "levels/numbers/clock/board.h"
#include "progress/progress.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec2 waiting_place{600, 306};

// Lets the number go with its middle there; it hangs up and to the left of the finger.
void drop_at(Player& player, Vec2 place) {
    // The wait comes before the drag, so in a run of calls each one gives a missed number two
    // seconds to get back to waiting_place before it is grabbed again. Nothing is waited for after
    // the release, so a caller that checks the landing must wait itself.
    player.wait(seconds(2));
    player.drag({waiting_place, place + Vec2{20, 20}});
}

// The lists follow the order of the levels and not of the values: 0 has only 1 to 9 before it,
// while 12 already finds 0 on the board.
TEST(ClockStage, TheBoardHoldsTheNumbersRescuedSoFar) {
    const struct {
        Room rescue;
        int number;
        std::vector<int> at_home;
    } cases[] = {
        {Room::rescue_5, 5, {1, 2, 3, 4}},
        {Room::rescue_0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {Room::rescue_12, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const auto& [rescue, number, at_home] : cases) {
        Player player;
        // Progress is set before the room is entered, because the board is filled from it.
        player.game().state<Progress>().open_level(rescue);
        player.enter(Room::clock, number);
        player.wait(seconds(2));

        std::vector<int> seen;
        player.game().each<ClockNumber>([&](const ClockNumber& figure) {
            // Only the number being played stands at the waiting place; a rescued one must already
            // be on its own spot.
            EXPECT_EQ(figure.position, figure.value == number ? waiting_place : figure.spot());
            if (figure.value != number) seen.push_back(figure.value);
        });
        // This compares order as well as content, so the figures must be visited by rising value.
        EXPECT_EQ(seen, at_home);
    }
}

// 13 and 0 stand 49 apart on the shelf: with little air between their digits they read as "130".
TEST(ClockStage, ThirteenLandsApartFromZero) {
    Player player;
    player.game().state<Progress>().open_level(Room::rescue_13);
    player.enter(Room::clock, 13);
    drop_at(player, number_spots[13]);
    player.wait(5);

    std::map<int, Rect> digits;  // a number's touch box holds its digits, not its arms
    player.game().each<ClockNumber>([&](const ClockNumber& figure) {
        if (figure.value == 0 || figure.value == 13) digits[figure.value] = figure.drawn_box().value();
    });
    // The size is asserted first because operator[] on a missing key would quietly add an empty
    // Rect, and the gap would then be measured against zeros.
    ASSERT_EQ(digits.size(), 2U);
    EXPECT_EQ(player.instances("g13_number").back()->animation(), "action") << "the 13 has landed";
    EXPECT_GE(digits[0].left - digits[13].right, 15);
}

// The gesture that the hint hand shows, watched to its end.
std::vector<Vec2> hinted_gesture(Player& player) {
    const auto hand_presses = [&] {
        const auto hand = player.game().find<HintHand>();
        return hand && hand->is_pressing();
    };
    // Both lambdas and the loop below test the Ref before using it, as the hand can be gone after
    // any frame.
    EXPECT_TRUE(player.wait_until(hand_presses));
    const Ref<HintHand> hand = player.game().find<HintHand>();
    std::vector<Vec2> gesture{hand->position};
    while (hand && hand->is_pressing()) {
        player.wait();
        // The place is noted after the frame has passed, so the last entry is where the hand let
        // go, or where it was last seen if it vanished. Callers take front() as the start and
        // back() as the goal.
        if (hand) gesture.push_back(hand->position);
    }
    return gesture;
}

// The goal is learnt from the hint and not from number_spots. A drop 80 to the left of it must
// fail and one 79 to the left must succeed, which pins the reach to within one unit; the second
// round does the same with an exact hit.
TEST(ClockStage, AMissFliesBackAndAHitEndsTheLevel) {
    for (const double off_by : {79, 0}) {
        Player player(Room::clock, 17);
        const auto gesture = hinted_gesture(player);
        const Vec2 home = gesture.back();
        ASSERT_EQ(gesture.front(), waiting_place);
        drop_at(player, home - Vec2{80, 0});
        player.wait(seconds(1));
        const auto number = player.instances("g13_number").back();
        EXPECT_EQ(number->position, waiting_place);
        EXPECT_EQ(number->scale, uniform(0.5));

        drop_at(player, home - Vec2{off_by, 0});
        player.wait(5);
        EXPECT_EQ(number->position, home);
        ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(4)));
        // Two drops were made, but the match may be reported only once, so the miss must not add a
        // second report.
        EXPECT_THAT(player.analytics("numbers_all_session"),
                    Contains(R"({"number_17":{"clock":"match_clock17"}})").Times(1));
    }
}

// ElementsAre allows exactly three reports. The drop on 10 has one of its own, the drop on 5 has
// none, and attempts_3 counts all three drops, the two wrong ones included.
TEST(ClockStage, ZeroReportsItsTriesAndBeingPutOnTheTen) {
    Player player(Room::clock, 0);
    drop_at(player, number_spots[10]);
    drop_at(player, number_spots[5]);
    drop_at(player, number_spots[0]);
    EXPECT_THAT(player.analytics("numbers_all_session"),
                ElementsAre(HasSubstr("enter"), HasSubstr("match_clock10"), HasSubstr("attempts_3")));
}

class FinalClock : public testing::Test {
protected:
    // Brings the room to the state where the hands can be turned. A failed assertion here keeps
    // the test body from running on a clock without hands.
    void SetUp() override {
        drop_at(player, number_spots[20]);
        ASSERT_TRUE(player.wait_until([&] { return !player.instances("g13_arwp").empty(); }));
        player.wait(seconds(2));
    }

    void turn(int from_hour, int to_hour) {
        std::vector<Vec2> way;
        // Each hour on the way becomes a point of the drag, so the finger goes round the dial and
        // not straight across it. From 4 to 1 it passes 4, 3, 2 and 1; from 0 to -3 it goes
        // backwards past the top.
        for (int hour = from_hour; hour != to_hour; hour += to_hour > hour ? 1 : -1) way.push_back(place_of(hour));
        way.push_back(place_of(to_hour));
        player.drag(way, 3);
        player.wait(15);
    }

    // A little short of the hour, for a finger past it draws the hands on to the next.
    static Vec2 place_of(int hour) { return clock_centre + polar(80, 100 - 30 * hour); }
    // A hand's angle falls as time goes on, by 30 degrees an hour: an angle of -120 gives hour 4.
    double hour_shown() const { return -player.instances("g13_arrow1").front()->angle / 30; }

    Player player{Room::clock, 20};
};

TEST_F(FinalClock, TheHandsOnlyGoForwardAndTheHintGoesOnFromThem) {
    turn(0, -3);
    EXPECT_EQ(hour_shown(), 0);
    turn(0, 4);
    EXPECT_EQ(hour_shown(), 4);
    turn(4, 1);
    EXPECT_EQ(hour_shown(), 4);

    ASSERT_TRUE(player.wait_until([&] { return !player.instances("hand_path").empty(); }, seconds(5)));
    // The hint's path has to begin at the 4, where the hands stopped, and not at the top of the
    // dial.
    EXPECT_EQ(player.instances("hand_path").front()->position, number_spots[4]);
}

// Wherever the camera stops, on any screen from 2:1 to 4:3, it shows the clock with the house and the shelf whole and
// cuts none of the numbers below them.
TEST(FinalClockZoom, KeepsTheClockWholeAndCutsNoNumberAtItsEdges) {
    const Rect clock_and_neighbours{165, -25, 715, 262};  // from the 14 to the 13, and the leaves on the clock
    const Rect numbers_below[] = {
        {418, 302, 500, 372}, {133, 350, 207, 402}, {262, 377, 345, 440}, {862, 352, 950, 425}};
    for (const double height : {512, 576, 640, 683, 720, 731, 740, 768}) {
        SCOPED_TRACE(height);
        Player player(Room::clock, 20, {.options = {.game = {.window = {1024, height}}}});
        drop_at(player, number_spots[20]);
        ASSERT_TRUE(player.wait_until([&] { return !player.instances("g13_arwp").empty(); }));
        player.wait(seconds(2));

        // The view is read after two more seconds, when the camera has come to rest.
        const Rect view = player.game().view;
        const auto shows = [&](const Rect& area) {
            return view.contains(area.top_left()) && view.contains({area.right, area.bottom});
        };
        EXPECT_NEAR(view.width() / view.height(), 1024 / height, 1e-6);
        EXPECT_GE(view.top, -128) << "above the room";
        EXPECT_TRUE(shows(clock_and_neighbours));
        for (const Rect& number : numbers_below) {
            // A number may be wholly in view or wholly out of it; overlapping the view without
            // being contained means that an edge cuts it.
            EXPECT_TRUE(shows(number) || !view.overlaps(number)) << number.left << ", " << number.top;
        }
    }
}

TEST_F(FinalClock, TheHomeButtonStaysWithinReach) {
    const auto home = player.instances("btnHome").at(0);
    ASSERT_TRUE(player.game().view.contains(home->box()->top_left()));
    player.tap(*home);
    ASSERT_TRUE(player.wait_for(Room::menu, seconds(4)));
    // The menu must get the full width back, so the clock's zoom may not outlast its room.
    EXPECT_EQ(player.game().view.width(), ref_width);
}

TEST_F(FinalClock, ItFinishesByItselfFromElevenAndCountsAsALevel) {
    turn(0, 6);
    // The finger stops at 11 and nothing touches the hands after that, so the last hour has to
    // pass without it.
    turn(6, 11);
    ASSERT_TRUE(player.wait_for(Room::numbers_outro, seconds(4)));

    EXPECT_EQ(player.game().view.width(), ref_width);
    EXPECT_EQ(player.game().state<Daily>().levels_complete_today(), 1);
    auto steps = player.analytics("final");
    // Other reports come under "final" too, so only those that begin with all_sessions are kept
    // before the exact list is compared.
    std::erase_if(steps, [](const std::string& words) { return !words.starts_with(R"({"all_sessions")"); });
    EXPECT_THAT(steps, ElementsAre(HasSubstr("enter"), HasSubstr("start_match_1"), HasSubstr("finish_match_12")));
}

}  // namespace
}  // namespace tt

/*
 * Plays the level in which a number runs between pads to catch falling nuts, and checks the
 * running, the catching and the reports. Tests that need a nut in the air start from a Catcher,
 * which waits out the countdown; the hint run and the intro test use a plain Player because they
 * look at that earlier part too. Outcomes come from the reports through tally(), and movement from
 * the number and the nut themselves.
 */
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

#include "levels/arcade/falling_nuts/pads.h"
#include "levels/arcade/falling_nuts/runner.h"
#include "support/player.h"

namespace tt {
namespace {

// The pads stand 181 apart, and the tests name a pad by its index here.
constexpr double pad_xs[] = {150, 331, 512, 693, 874};
constexpr double pad_y = 399;

// Catches and misses by number, from the reports.
struct Tally {
    std::map<int, int> caught;
    std::map<int, int> missed;
};

Tally tally(const Player& player) {
    Tally seen;
    const std::regex outcome(R"(catch_<(\d)>":"(success|fail)_<([1-4])>)");
    for (const auto& report : player.analytics("counts_all_session")) {
        std::smatch found;
        if (!std::regex_search(report, found, outcome)) continue;
        // The condition picks the map, and the increment first creates a missing entry at 0. A
        // number is thus in a map only if it was caught or missed at least once, and size() counts
        // different numbers, not catches.
        ++(found[2] == "success" ? seen.caught : seen.missed)[std::stoi(found[1])];
    }
    return seen;
}

// By the pads, once the countdown is over and the first nut falls.
struct Catcher : Player {
    explicit Catcher(PlayerSetup setup = {}) : Player(Room::falling_nuts, {}, std::move(setup)) {
        EXPECT_TRUE(wait_until([&] { return static_cast<bool>(nut()); }));
    }

    Ref<RunningNumber> number() const { return game().find<RunningNumber>(); }
    Ref<FallingNut> nut() const { return game().find<FallingNut>(); }
};

TEST(FallingNuts, TheHintsAloneCatchFourNumbersAfterAMissEach) {
    for (const bool sound : {true, false}) {
        Player player(Room::falling_nuts, {}, {.sound = sound});
        int nuts_over_the_number = 0;
        Ref<FallingNut> last_nut;
        ASSERT_TRUE(player.follow_hints_until([&] {
            const auto nut = player.game().find<FallingNut>();
            if (nut && nut != last_nut) {
                // Remembering the nut means that each is judged once, when it is first seen. Later
                // the number may well have run under it, which must not count.
                last_nut = nut;
                nuts_over_the_number += equal(nut->position.x, player.game().find<RunningNumber>()->position.x);
            }
            return player.room() == Room::end_of_level;
        }));
        EXPECT_EQ(nuts_over_the_number, 0);

        const auto seen = tally(player);
        ASSERT_EQ(seen.caught.size(), 4);
        for (const auto& [number, catches] : seen.caught) {
            EXPECT_EQ(catches, number) << number;
            EXPECT_EQ(seen.missed.at(number), number) << "its hand comes only after a miss";
        }
        const auto voices = player.seen("voice");
        EXPECT_THAT(std::vector(voices.begin(), voices.begin() + 6),
                    testing::ElementsAre("mg_osadki_frukti_start", "mg_osadki_frukti_action", "mg_osadki_action",
                                         "cg_2_counting_3", "cg_2_counting_2", "cg_2_counting_1"));
        EXPECT_THAT(voices[6], testing::StartsWith("mg_osadki_begin_"));
    }
}

TEST(FallingNuts, TapsDuringTheIntroAreIgnored) {
    Player player(Room::falling_nuts);
    player.wait(60);
    player.tap({pad_xs[0], pad_y});
    player.wait(60);
    // The number starts at the fourth pad; had either the tap or the intro moved it, it would no
    // longer stand exactly there.
    EXPECT_EQ(player.game().find<RunningNumber>()->position.x, pad_xs[3]);
}

// The ground passes a tap to the pad nearest in x; asked again on the way, the number hurries.
TEST(FallingNuts, ATapBetweenPadsSendsTheNumberToTheNearestAndASecondHurriesIt) {
    Catcher player;
    const auto number = player.number();
    player.tap({pad_xs[3], pad_y});
    player.wait(20);
    EXPECT_FALSE(number->on_path()) << "a tap on its own pad moves it";

    // The tap is at x = 250.5, which is 100.5 from the first pad and 80.5 from the second, so the
    // second wins. Its height, far from the pads, must make no difference.
    player.tap({(pad_xs[0] + pad_xs[1]) / 2 + 10, 120});
    ASSERT_TRUE(player.wait_until([&] { return number->on_path(); }, 30));
    EXPECT_EQ(number->target_x(), pad_xs[1]);
    EXPECT_EQ(number->path_speed(), RunningNumber::speed);
    player.tap({pad_xs[1], pad_y});
    player.wait();
    EXPECT_EQ(number->path_speed(), RunningNumber::hurried_speed);
    ASSERT_TRUE(player.wait_until([&] { return !number->on_path(); }, 60));
    EXPECT_EQ(number->position.x, pad_xs[1]);
}

TEST(FallingNuts, TheNumberCatchesANutWithinFiftyUnits) {
    for (const auto& [away, caught] : {std::pair{50.0, true}, {51.0, false}}) {
        Catcher player;
        const auto number = player.number();
        const auto nut = player.nut();
        // The number is placed directly, not sent by a tap, so that the distance is exact: 50
        // still catches and 51 misses.
        number->position.x = nut->position.x + away;
        // The outcome is settled once the nut is gone or has stopped. Testing for a gone nut first
        // keeps its motion from being read.
        ASSERT_TRUE(player.wait_until([&] { return !nut || equal(nut->motion.speed, 0); }));
        EXPECT_EQ(tally(player).caught.size(), caught ? 1 : 0) << away;
        EXPECT_EQ(tally(player).missed.size(), caught ? 0 : 1) << away;
    }
}

}  // namespace
}  // namespace tt

/*
 * Plays the leapfrog room through a simulated player and checks its animations, scrolling, reports
 * and spoken counting. Leaper opens the room and works out bubble places from the first dummy
 * bubble, so its answers stay right while the strip scrolls. The tests either follow the hints, or
 * wait for both numbers to idle, tap a place and read back skins, positions and reports. The wait
 * for idle comes first because a tap is refused while a number still waves.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/scenery/animations.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr double bubble_y = 425;
constexpr double bubble_spacing = 258;

// jump(3, true) gives {"popit_3":"1"}; the value tells whether the hint had come before the tap.
std::string jump(int from, bool hinted) {
    return R"({"popit_)" + std::to_string(from) + R"(":")" + (hinted ? "1" : "0") + R"("})";
}

struct Leaper : Player {
    explicit Leaper(PlayerSetup setup = {}) : Player(Room::popit_leapfrog, {}, std::move(setup)) {}

    // Compares places with a tolerance of one unit. An empty Ref comes back when nothing stands
    // there, so a caller that dereferences it must ask for a bubble that exists.
    Ref<Instance> bubble(int number) const {
        for (const auto& bubble : instances("pop_it_dummy")) {
            if (std::abs(bubble->position.x - bubble_x(number)) < 1) return bubble;
        }
        return {};
    }
    // Where bubble `number` stands, as the strip has scrolled so far.
    double bubble_x(int number) const {
        // The first dummy is taken as bubble 2, and the room must hold at least one. With it at
        // 365, bubble 3 comes out at 365 + 258 = 623.
        const auto bubbles = instances("pop_it_dummy");
        return bubbles.front()->position.x + bubble_spacing * (number - 2);
    }
    std::vector<int> shown() const {
        std::vector<int> numbers;
        for (const auto& number : instances("pop_it_number")) {
            const std::string skin = number->skeleton().skin();
            numbers.push_back(std::stoi(skin.substr(skin.find('_') + 1)));
        }
        return numbers;
    }
    std::vector<std::string> reports() const { return analytics("popit_all_session"); }
    bool both_idle() const {
        const auto numbers = instances("pop_it_number");
        return std::ranges::all_of(numbers, [](const auto& number) { return number->animation() == "idle"; });
    }
};

// Whether the meadow's copies, side by side, cover the view from edge to edge.
bool meadow_covers_view(const Player& player) {
    std::vector<double> lefts;
    for (const auto& copy : player.instances("pop_it_meadow"))
        lefts.push_back(copy->position.x - copy->sprite()->size().x / 2);
    std::ranges::sort(lefts);
    // There must be exactly two copies: the left one starts at or before 0, the second starts no
    // later than one ref_width after it, so there is no gap, and it reaches the right edge.
    return lefts.size() == 2 && lefts[0] <= 0 && lefts[1] <= lefts[0] + ref_width && lefts[1] + ref_width >= ref_width;
}

TEST(Leapfrog, TheHintsAloneLeadFromTheRoomToTheEndOfLevelScreen) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Leaper player({.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));

        std::vector<std::string> expected{R"({"enter":""})"};
        for (int from = 1; from <= 8; ++from) expected.push_back(jump(from, true));
        EXPECT_EQ(player.reports(), expected);
        std::vector<std::string> counted;
        for (const auto& voice : player.seen("voice")) {
            if (voice.starts_with("cg_")) counted.push_back(voice);
        }
        EXPECT_THAT(counted, ElementsAre("cg_2_counting_3", "cg_2_counting_4", "cg_2_counting_5", "cg_3_counting_6",
                                         "cg_3_counting_7", "cg_3_counting_8", "cg_3_counting_9", "cg_3_counting_10"));
    }
}

// Each leap lands two higher on the due bubble, which pops; then the strip moves one bubble back, and the meadow with
// it.
TEST(Leapfrog, EachTapLeapsOntoTheDueBubbleAndTheStripMovesOneBubble) {
    Leaper player;
    ASSERT_TRUE(player.wait_until([&] { return player.both_idle(); }));
    EXPECT_THAT(player.shown(), ElementsAre(1, 2));
    for (int due = 3; due <= 10; ++due) {
        SCOPED_TRACE(due);
        ASSERT_TRUE(player.wait_until([&] { return player.both_idle(); }));
        const double due_x = player.bubble_x(due);
        EXPECT_EQ(due_x, 365 + bubble_spacing);
        // Bubble 10 has none after it, so the wrong neighbour to tap is then 9.
        player.tap(*player.bubble(due < 10 ? due + 1 : due - 1));  // not its turn
        player.wait(5);
        EXPECT_TRUE(player.both_idle());
        player.tap({due_x, bubble_y});
        ASSERT_TRUE(player.wait_until([&] { return player.game().exists<OneShotAnimation>(); }));
        player.tap({due_x, bubble_y});  // while it leaps
        // Odd numbers keep the first place and even ones the second: due 3 gives {3, 2}, due 4
        // gives {3, 4}.
        std::vector<int> expected{due % 2 == 1 ? due : due - 1, due % 2 == 0 ? due : due - 1};
        EXPECT_EQ(player.shown(), expected);
        if (due == 10) break;
        ASSERT_TRUE(player.wait_until([&] { return player.bubble_x(due + 1) == 365 + bubble_spacing; }));
        EXPECT_TRUE(meadow_covers_view(player));
        const auto numbers = player.instances("pop_it_number");
        // The number that leapt has ridden back by one spacing with the strip: for due 3 that is
        // 623 + 348 - 258 = 713.
        EXPECT_EQ(numbers[due % 2 == 1 ? 0 : 1]->position.x, due_x + 348 - bubble_spacing);
    }
    ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(10)));
    // One enter and eight jumps, so neither the taps out of turn nor the second taps during a leap
    // were reported.
    EXPECT_EQ(player.reports().size(), 9u);
}

// A tap before the hint is reported as unhinted. One that comes while the number still waves is not taken, but the
// hint comes again so that the child is never left without one.
TEST(Leapfrog, ATapWhileTheNumberWavesIsRefusedAndTheHintReturns) {
    Leaper player;
    player.tap({365 + bubble_spacing, bubble_y});
    player.wait(2);
    EXPECT_EQ(player.reports(), std::vector<std::string>{R"({"enter":""})"});
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("hand_click").empty(); }, seconds(8)));

    // A fresh room, tapped as soon as both numbers idle, before a hint has come.
    Leaper eager;
    ASSERT_TRUE(eager.wait_until([&] { return eager.both_idle(); }, seconds(2)));
    eager.tap({365 + bubble_spacing, bubble_y});
    eager.wait(2);
    EXPECT_THAT(eager.reports(), ElementsAre(R"({"enter":""})", jump(1, false)));
}

TEST(Leapfrog, HomeLeadsToTheMenuAndIsReported) {
    Leaper player;
    player.wait(seconds(1));
    player.back();
    ASSERT_TRUE(player.wait_for(Room::menu, seconds(5)));
    EXPECT_THAT(player.reports(), ElementsAre(R"({"enter":""})", R"({"to_map":""})"));
}

}  // namespace
}  // namespace tt

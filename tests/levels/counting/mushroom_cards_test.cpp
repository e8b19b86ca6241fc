/*
 * Plays the level where the sum is given and two of three cards have to be dragged to the slots of
 * its addends. A full run by hints checks five sums with their voices, sounds and reports. The
 * other test learns from the intro's hands which card belongs where, then drops a wrong card and
 * lets two cards compete for one slot. Both read the slots by position, and wait after a drop
 * because cards need time to fly.
 */
#include <gmock/gmock.h>

#include "core/hints/hands.h"
#include "levels/counting/common/number_figure.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec2 left_slot{325, 210};
constexpr Vec2 right_slot{565, 210};
constexpr Vec2 sum_place{805, 210};

std::string step(const std::string& words) { return R"({"level_12_mushrooms":)" + words + "}"; }

// A fully transparent number is treated as absent, so an empty result means that nothing can be
// seen at the place.
std::optional<int> number_at(const Player& player, Vec2 place) {
    std::optional<int> found;
    player.game().each<NumberFigure>([&](NumberFigure& number) {
        if (distance(number.position, place) < 1 && number.alpha > 0) found = number.value();
    });
    return found;
}

TEST(MushroomCards, TheHintsFinishFiveSumsThatStartWithTwoAndThree) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::mushroom_cards, {}, {.sound = sound, .options = {.seed = sound ? 5u : 6u}});
        player.wait(seconds(1));
        // The sum stands there before any card is moved; only the addends are missing.
        EXPECT_EQ(number_at(player, sum_place), 5);
        for (int task = 1; task <= 5; ++task) {
            // `match_2` is the report of the second card, so it marks the end of a task.
            const std::string solved = step("{\"task_" + std::to_string(task) + "\":\"match_2\"}");
            ASSERT_TRUE(player.follow_hints_until([&] {
                const auto reports = player.analytics("counts_all_session");
                return !reports.empty() && reports.back() == solved;
            }));
            player.wait(seconds(1));
            // All three optionals are read unchecked, which relies on both cards having landed
            // within the second waited above.
            EXPECT_EQ(*number_at(player, left_slot) + *number_at(player, right_slot), *number_at(player, sum_place));
        }
        ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(4)));
        player.wait(seconds(1));
        EXPECT_TRUE(player.instances("mg_12_mushrooms").empty());
        EXPECT_TRUE(player.instances("mg_12_number").empty());

        const auto voices = player.seen("voice");
        EXPECT_THAT(std::vector(voices.begin(), voices.begin() + 4),
                    ElementsAre("cg_4_1", "cg_4_32", "cg_4_33", "cg_4_30"));
        EXPECT_THAT(voices, Contains(testing::StartsWith("gc_inspiration_")).Times(5));
        const auto reports = player.analytics("counts_all_session");
        EXPECT_THAT(reports, Contains(HasSubstr("show_number")).Times(5));
        EXPECT_THAT(reports, Contains(HasSubstr("match_1")).Times(5));
        // Ten is two cards for each of the five sums.
        EXPECT_THAT(player.seen("sound"), Contains("co12_done").Times(10));
    }
}

// The intro's hands show which card is which: first the left addend's, then the right one's.
struct Cards {
    Vec2 left;
    Vec2 right;
    Vec2 wrong;
};

// Must be called while the intro still runs, as it takes the cards from where the tapping hand
// stands. The first position is the left addend's card, the next different one the right addend's.
Cards cards_shown_by_the_intro(Player& player) {
    Cards cards{};
    EXPECT_TRUE(player.wait_until([&] { return player.game().exists<TapHand>(); }));
    cards.left = player.game().find<TapHand>()->position;
    EXPECT_TRUE(player.wait_until(
        [&] { return player.game().exists<TapHand>() && player.game().find<TapHand>()->position != cards.left; }));
    cards.right = player.game().find<TapHand>()->position;
    // The wrong card is in the remaining column: with hands at 565 and 325 it is at 805. The
    // comparison is exact, so the hands must stand precisely on these columns.
    for (const double x : {325.0, 565.0, 805.0}) {
        if (x != cards.left.x && x != cards.right.x) cards.wrong = {x, cards.left.y};
    }
    // The dragging hand follows the tapping ones, and the test makes its own drags only after it
    // has appeared.
    EXPECT_TRUE(player.wait_until([&] { return player.game().exists<DragHand>(); }));
    return cards;
}

TEST(MushroomCards, ASlotIsTakenByTheCardThatFliesToItAndTheWrongCardNeverLands) {
    Player player(Room::mushroom_cards);
    const Cards cards = cards_shown_by_the_intro(player);

    player.drag({cards.wrong, right_slot});
    player.wait(seconds(2));
    EXPECT_FALSE(number_at(player, right_slot).has_value());

    // The second card reaches the left slot while the first still flies to it.
    player.drag({cards.left, left_slot + Vec2{0, 95}});
    player.drag({cards.right, left_slot}, 200);
    player.wait(seconds(2));
    // The 2 belongs to the first card, although the second was let go right on the slot. No number
    // was made for the refused one.
    EXPECT_EQ(number_at(player, left_slot), 2);
    EXPECT_EQ(player.instances("mg_12_number").size(), 2u);

    // Dragged from its old place once more, which works only if the refused card went back there.
    player.drag({cards.right, right_slot});
    player.wait(seconds(1));
    EXPECT_EQ(number_at(player, right_slot), 3);
    // The list is complete: neither the wrong card nor the refused drop on the left slot may add a
    // report.
    EXPECT_THAT(player.analytics("counts_all_session"),
                ElementsAre(step(R"("enter")"), step(R"({"task_1":"show_number"})"), step(R"({"task_1":"match_1"})"),
                            step(R"({"task_1":"match_2"})")));
}

}  // namespace
}  // namespace tt

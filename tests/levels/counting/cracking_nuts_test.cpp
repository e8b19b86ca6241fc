/*
 * Plays the nut level from start to finish through a simulated player and compares what is on
 * screen, said and reported with what is expected. Five nuts are dragged from the basket to the
 * table, hit by the hammer from left to right and dragged back, with a count from 1 to 5 in each
 * stage. Table and basket are told apart only by a nut's height, so a nut in flight between them
 * belongs to neither. The tests therefore let flights end before they look at positions. Most of
 * them fill the table with one shared helper and end by comparing the reports with one shared
 * list.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/hints/hands.h"
#include "core/sound/voices.h"
#include "levels/counting/common/number_figure.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAreArray;

constexpr std::size_t nut_count = 5;
constexpr Vec2 hammer_home{230, 285};
constexpr double table_y = 250;
constexpr double slots_from_left[] = {385, 445, 505, 565, 625};

std::vector<Ref<Instance>> nuts(const Player& player) { return player.instances("mg_7_nut"); }

// Also true when the room holds no nuts, since `none_of` holds for an empty list.
bool nuts_at_rest(const Player& player) {
    return std::ranges::none_of(nuts(player), [](const Ref<Instance>& nut) { return nut->on_path(); });
}

// Where the nuts lie on the table, from the left.
std::vector<double> table_row(const Player& player) {
    std::vector<double> row;
    for (const auto& nut : nuts(player))
        if (nut->position.y < 300) row.push_back(nut->position.x);
    std::ranges::sort(row);
    return row;
}

// Takes the first nut found below 400. An empty reference means the basket is empty, and that is
// what ends the loop in `place_all`.
Ref<Instance> nut_in_basket(const Player& player) {
    for (const auto& nut : nuts(player))
        if (nut->position.y > 400) return nut;
    return {};
}

int shown_number(const Player& player) { return player.game().find<NumberFigure>()->value(); }

bool hammer_is_home(const Player& player) {
    const auto hammer = player.instances("mg_7_hammer").front();
    return hammer->position == hammer_home && !hammer->on_path();
}

// Drags from `from` and lets go at `to`, then waits for whatever flies to settle.
void carry(Player& player, Vec2 from, Vec2 to) {
    player.drag({from, to});
    // A fatal failure here leaves only this helper, so callers wrap it in
    // `ASSERT_NO_FATAL_FAILURE` to stop as well.
    ASSERT_TRUE(player.wait_until([&] { return nuts_at_rest(player); }, seconds(3)));
}

// The words of the level's own steps, in order.
std::vector<std::string> steps(const Player& player) {
    // The two characters cut off at the end are the closing quote and brace:
    // `{"level_7_nuts_heat":"nuts_1"}` becomes `nuts_1`. Events that start differently are
    // skipped.
    const std::string step = R"({"level_7_nuts_heat":")";
    std::vector<std::string> found;
    for (const std::string& event : player.analytics("counts_all_session"))
        if (event.starts_with(step)) found.push_back(event.substr(step.size(), event.size() - step.size() - 2));
    return found;
}

// Sixteen words: `enter`, then `nuts_1` to `nuts_5`, `heat_1` to `heat_5` and `match_1` to
// `match_5`.
std::vector<std::string> counted_three_times() {
    std::vector<std::string> expected{"enter"};
    for (const char* word : {"nuts_", "heat_", "match_"})
        for (int n = 1; n <= 5; ++n) expected.push_back(word + std::to_string(n));
    return expected;
}

// Empties the basket whatever already lies on the table, so a test may place some nuts itself
// first. Each nut is let go at the same point, yet they must end up in five different slots: the
// level picks the slot, not the drop point.
void place_all(Player& player) {
    while (const auto nut = nut_in_basket(player)) {
        ASSERT_NO_FATAL_FAILURE(carry(player, nut->position - Vec2{0, 12}, {510, 270}));
        EXPECT_EQ(shown_number(player), static_cast<int>(table_row(player).size()));
    }
    EXPECT_THAT(table_row(player), ElementsAreArray(slots_from_left));
}

// `hits` is the number of nuts already cracked. The next number is said before its hit: with 0
// hits, `count_voice(1)` has been heard once while placing and now a second time. The third time
// belongs to the way back, hence exactly 2.
void wait_for_hammer(Player& player, int hits) {
    ASSERT_TRUE(player.wait_until([&] {
        return hammer_is_home(player) && std::ranges::count(player.seen("voice"), count_voice(hits + 1)) == 2;
    }));
}

TEST(CrackingNuts, ThePlayerCountsNutsOntoTheTableUnderTheHammerAndBackWhileTheHintsLeadWhereTheyCan) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::cracking_nuts, {}, {.sound = sound, .options = {.seed = sound ? 5u : 6u}});
        player.wait(15);  // they pop in
        ASSERT_NO_FATAL_FAILURE(place_all(player));

        // The hand taps the leftmost uncracked nut, and shows the nuts back into the basket.
        ASSERT_TRUE(player.follow_hints_until([&] { return table_row(player).empty(); }));
        ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(10)));

        EXPECT_EQ(steps(player), counted_three_times());
        std::vector<std::string> counts;
        for (const std::string& voice : player.seen("voice"))
            if (voice.starts_with("cg_2_counting_")) counts.push_back(voice);
        // Fatal, because the loop below indexes fifteen entries. There `i % 5 + 1` restarts the
        // count in each stage: entry 4 is 5, entry 5 is 1 again.
        ASSERT_EQ(counts.size(), 15u);
        for (int i = 0; i < 15; ++i) EXPECT_EQ(counts[i], count_voice(i % 5 + 1));
        EXPECT_THAT(player.seen("voice").back(), testing::StartsWith("gc_inspiration_"));
    }
}

TEST(CrackingNuts, TheHintsAloneCarryEveryNutOutOfTheBasketAndFinishTheLevel) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::cracking_nuts, {}, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_until([&] { return table_row(player).size() == nut_count; }));
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));
        EXPECT_EQ(steps(player), counted_three_times());
    }
}

// Holds one nut with the first finger while a second finger touches its neighbour. The held nut
// has to return to its slot, and the reports must show no extra count for it.
TEST(CrackingNuts, ANutLetGoForAnotherGoesHomeAndIsNotCountedAgain) {
    Player player(Room::cracking_nuts);
    player.wait(15);
    ASSERT_NO_FATAL_FAILURE(place_all(player));
    ASSERT_TRUE(player.follow_hints_until([&] { return player.game().exists<DragHand>(); }));  // putting back
    player.playtest().down(0, {slots_from_left[0], table_y});
    player.wait(2);
    player.playtest().move(0, {slots_from_left[0], table_y + 30});
    player.wait(2);
    player.playtest().down(1, {slots_from_left[1], table_y});
    // A frame passes before the check, as `nuts_at_rest` could otherwise be true before the nut
    // has set off.
    player.wait();
    // Both fingers are still down here, so the nut goes home because of the second touch and not
    // because it was released.
    ASSERT_TRUE(player.wait_until([&] { return nuts_at_rest(player); }, seconds(3)));
    player.playtest().up(1);
    player.playtest().up(0);
    EXPECT_THAT(table_row(player), ElementsAreArray(slots_from_left));
    ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));
    EXPECT_EQ(steps(player), counted_three_times());
}

TEST(CrackingNuts, RefusesNutsOffTheTableTapsOutOfTurnAndDropsBesideTheBasket) {
    Player player(Room::cracking_nuts, {}, {.options = {.seed = 7}});
    player.wait(15);
    const auto first = nut_in_basket(player);
    // Copied before the drag, so that the nut's place afterwards can be compared with where it
    // began.
    const Vec2 spot = first->position;
    ASSERT_NO_FATAL_FAILURE(carry(player, spot - Vec2{0, 12}, {315, 270}));  // 85 left of the left patch
    EXPECT_EQ(first->position, spot);
    EXPECT_THAT(player.seen("sound"), testing::Contains("btn_fail"));
    ASSERT_NO_FATAL_FAILURE(carry(player, spot - Vec2{0, 12}, {510, 355}));  // 85 below the middle one
    // The first nut lands in the second slot from the left. Slot and landing order are tied to
    // this run, so check them again if the seed changes.
    EXPECT_EQ(table_row(player), std::vector<double>{445});
    player.tap({445, table_y});  // it stays, and the hints go on
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<DragHand>(); }, seconds(9)));
    ASSERT_NO_FATAL_FAILURE(place_all(player));

    // The fourth nut to land lies leftmost, so cracking starts there and not with the first.
    wait_for_hammer(player, 0);
    // 445 is the second slot. Tapping it out of turn must leave the hammer at home.
    player.tap({445, table_y});
    player.wait(10);
    EXPECT_TRUE(hammer_is_home(player));
    for (int hit = 0; hit < 5; ++hit) {
        wait_for_hammer(player, hit);
        player.tap({slots_from_left[hit], table_y});
        player.wait(2);
        // Taps the next slot two frames after the right one, and this must not count as a hit.
        // After the last nut there is no sixth slot, so index 0 is used.
        player.tap({slots_from_left[hit + 1 < 5 ? hit + 1 : 0], table_y});  // the hammer is on its way
    }
    ASSERT_TRUE(player.wait_until([&] { return shown_number(player) == 0; }));

    const Vec2 leftmost{slots_from_left[0], table_y};
    // Two drops at the same height find the basket's edge: x 360 is refused and the nut returns, x
    // 370 is taken.
    ASSERT_NO_FATAL_FAILURE(carry(player, leftmost, {360, 385}));
    EXPECT_THAT(table_row(player), ElementsAreArray(slots_from_left));
    ASSERT_NO_FATAL_FAILURE(carry(player, leftmost, {370, 385}));
    EXPECT_EQ(table_row(player).size(), 4u);
    EXPECT_EQ(shown_number(player), 1);

    // The praise waits until the last count has been said.
    for (const double x : {445, 505, 565}) ASSERT_NO_FATAL_FAILURE(carry(player, {x, table_y}, {500, 440}));
    // Dragged without `carry`, which would wait for the flight to end and could run past the
    // moment the last count is said.
    player.drag({{625, table_y}, {500, 440}});
    // The third 5 comes from the way back, after those of placing and cracking.
    ASSERT_TRUE(player.wait_until([&] { return std::ranges::count(player.seen("voice"), count_voice(5)) == 3; }));
    for (int frame = 0; frame < 10; ++frame) {
        player.wait();
        EXPECT_FALSE(player.seen("voice").back().starts_with("gc_inspiration_"));
    }
    ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(10)));
    EXPECT_EQ(steps(player), counted_three_times());
}

}  // namespace
}  // namespace tt

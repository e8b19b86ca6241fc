/*
 * Fills the jam jar berry by berry and checks the targets 1 to 5 of the first part and 6 to 10 of
 * the second. A drop starts only when the basket can give a berry, and its success is read from
 * the voice: a new counting word means that the berry went in. Some tests leave the playing to the
 * hints, others drop berries themselves to probe the glass and the numbers shown. In the full runs
 * the reports are compared with a generated list of starts and successes.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/hints/hands.h"
#include "core/sound/voices.h"
#include "core/touch/touch.h"
#include "levels/counting/two_numbers.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::Not;

constexpr Vec2 in_basket{850, 320};
constexpr Vec2 in_jar{530, 300};

// The target stands at the left, the count of berries so far at the right.
int target_shown(const Player& player) { return two_numbers(player, 300).left; }
int count_shown(const Player& player) { return two_numbers(player, 300).right; }

// Three things must hold together: the basket takes touches, no berry is about and the cap is
// idle. The cast to a reference throws if the basket is not a `Touchable`.
bool basket_gives(const Player& player) {
    const auto basket = player.instances("mg_9_basket").front();
    return dynamic_cast<const Touchable&>(*basket).touch_enabled && player.instances("mg_9_berry").empty() &&
           player.instances("mg_9_cap").front()->animation() == "idle";
}

// A berry from the basket, let go there; true if it went into the jar.
bool drop_berry_at(Player& player, Vec2 at) {
    // The checks here are `EXPECT_TRUE` because the fatal `ASSERT_` macros need a function that
    // returns void.
    EXPECT_TRUE(player.wait_until([&] { return basket_gives(player); }, seconds(10)));
    // `counting_` is searched for anywhere in the name, since the counts up to five start with
    // `cg_2_` and the later ones with `cg_3_`.
    const int counted = static_cast<int>(std::ranges::count_if(
        player.seen("voice"), [](const std::string& voice) { return voice.find("counting_") != std::string::npos; }));
    player.drag({in_basket, at});
    EXPECT_TRUE(player.wait_until([&] { return player.instances("mg_9_berry").empty(); }, seconds(3)));
    return std::ranges::count_if(player.seen("voice"), [](const std::string& voice) {
               return voice.find("counting_") != std::string::npos;
           }) > counted;
}

std::vector<std::string> steps(const Player& player, const std::string& level) {
    // The prefix includes `"count_`, so other reports of the level are left out. Those 7
    // characters are then taken back into the result, and the length drops the two closing braces:
    // `{"level_9_jam_second_part":{"count_6":"start"}}` gives `"count_6":"start"`.
    const std::string step = R"({")" + level + R"(":{"count_)";
    std::vector<std::string> found;
    for (const std::string& event : player.analytics("counts_all_session"))
        if (event.starts_with(step)) found.push_back(event.substr(step.size() - 7, event.size() - step.size() + 5));
    return found;
}

// Each target is shown once and filled once, but for a target that fills itself.
std::vector<std::string> filled(int first, int last, int by_itself = 0) {
    std::vector<std::string> expected;
    for (int n = first; n <= last; ++n) {
        const std::string word = R"("count_)" + std::to_string(n) + R"(":)";
        expected.push_back(word + R"("start")");
        // The default 0 matches no target, because they begin at 1. `filled(1, 5, 1)` has nine
        // entries, with a start but no success for 1.
        if (n != by_itself) expected.push_back(word + R"("success")");
    }
    return expected;
}

TEST(JamJar, TheFirstPartIsFilledToFiveByTheHintsAloneAndTheSquirrelCountsTheJar) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::jam_jar_first_part, {}, {.sound = sound, .options = {.seed = sound ? 11u : 12u}});
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));

        // With sound the first target fills itself and reports no success; without sound the
        // player has to fill it.
        EXPECT_EQ(steps(player, "level_5_jam_first_part"), filled(1, 5, sound ? 1 : 0));
        std::vector<std::string> counts;
        for (const std::string& voice : player.seen("voice"))
            if (voice.starts_with("cg_2_counting_")) counts.push_back(voice);
        // The count begins anew for each target: 1, then 1 2, then 1 2 3, fifteen words in all.
        std::vector<std::string> expected;
        for (int target = 1; target <= 5; ++target)
            for (int n = 1; n <= target; ++n) expected.push_back(count_voice(n));
        EXPECT_EQ(counts, expected);
        EXPECT_THAT(player.seen("voice"), Contains("cg_3_2"));
    }
}

TEST(JamJar, TheSecondPartIsFilledToTenByTheHintsAlone) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::jam_jar, {}, {.sound = sound});
        // The targets 6 to 10 take 40 berries together, against 15 in the first part, hence the
        // doubled limit.
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level, 2 * Player::long_enough));  // a hint a berry
        EXPECT_EQ(steps(player, "level_9_jam_second_part"), filled(6, 10));
    }
}

TEST(JamJar, AHandThatWasNotFollowedComesAgainOnceBerriesAreCounted) {
    Player player(Room::jam_jar);
    EXPECT_TRUE(drop_berry_at(player, in_jar));
    for (int hand = 1; hand <= 2; ++hand) {
        ASSERT_TRUE(player.wait_until([&] { return player.game().exists<DragHand>(); }, seconds(10))) << hand;
        // The hand must be gone before the next turn, or the same hand would be taken for the
        // second one.
        ASSERT_TRUE(player.wait_until([&] { return !player.game().exists<DragHand>(); }, seconds(10)));
    }
}

TEST(JamJar, TheSecondPartCountsOnPastFiveAndTakesOnlyBerriesDroppedOnTheGlass) {
    Player player(Room::jam_jar, {}, {.options = {.seed = 13}});
    EXPECT_EQ(target_shown(player), 6);
    EXPECT_FALSE(drop_berry_at(player, {380, 300}));  // beside the bulge of the glass
    EXPECT_THAT(player.seen("sound"), Contains("btn_fail"));
    // Only 15 further right than the refused drop, at the same height, and this one goes in. It is
    // the first berry of six, so the loop below starts at 2.
    EXPECT_TRUE(drop_berry_at(player, {395, 300}));
    for (int berry = 2; berry <= 6; ++berry) EXPECT_TRUE(drop_berry_at(player, in_jar));
    const auto voices = player.seen("voice");
    EXPECT_THAT(voices, Contains("cg_2_counting_5"));
    EXPECT_THAT(voices, Contains("cg_3_counting_6"));
    EXPECT_EQ(count_shown(player), 6);

    for (int target = 7; target <= 10; ++target) {
        // Waits for the new target and for the basket, as the count must be back at 0 before the
        // first berry of the round.
        ASSERT_TRUE(player.wait_until([&] { return target_shown(player) == target && basket_gives(player); }));
        EXPECT_EQ(count_shown(player), 0);
        for (int berry = 1; berry <= target; ++berry) EXPECT_TRUE(drop_berry_at(player, in_jar));
    }
    EXPECT_EQ(count_shown(player), 10);
    ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(10)));
    EXPECT_EQ(steps(player, "level_9_jam_second_part"), filled(6, 10));
    // This line is expected in the first part and must stay out of the second.
    EXPECT_THAT(player.seen("voice"), Not(Contains("cg_3_2")));
}

}  // namespace
}  // namespace tt

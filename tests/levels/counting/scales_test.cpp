/*
 * Plays the scales room by dragging nuts from the basket onto two plates, reading the numbers over
 * the plates to decide where a nut goes and whether it counted. The helpers build on one another:
 * a round is open once its numbers differ and a nut can be taken, a drop waits until no nut moves,
 * and a round repeats drops until the numbers agree. The tests cover a first and a repeated visit,
 * play by hints alone, and the limits of when and where a nut is accepted.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/touch/touch.h"
#include "levels/counting/two_numbers.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using testing::Contains;
using testing::Not;

constexpr Vec2 left_plate{370, 230};
constexpr Vec2 right_plate{660, 230};

// The numbers over the two plates.
TwoNumbers counts(const Player& player) { return two_numbers(player, 512); }

// A nut in the basket that can be taken now.
Ref<Instance> ready_nut(const Player& player) {
    for (const auto& nut : player.instances("mg_8_nut")) {
        const bool touchable = dynamic_cast<const Touchable&>(*nut).touch_enabled;
        // Height tells the basket from the plates, which lie at y 230; alpha leaves out nuts still
        // fading in.
        if (touchable && nut->position.y > 380 && nut->alpha == 1 && !nut->on_path()) return nut;
    }
    return {};
}

bool round_is_open(const Player& player) {
    // The numbers must differ, because a solved round leaves them equal and a ready nut alone
    // would not show that the next round has begun.
    const TwoNumbers now = counts(player);
    return now.shown && now.left != now.right && ready_nut(player);
}

bool nuts_at_rest(const Player& player) {
    const auto nuts = player.instances("mg_8_nut");
    return std::ranges::none_of(nuts, [](const Ref<Instance>& nut) { return nut->on_path(); });
}

// Lets a nut from the basket go there, and waits for it to settle.
void drop_nut_at(Player& player, Vec2 at) {
    player.drag({ready_nut(player)->position, at});
    // A failed assertion leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_TRUE(player.wait_until([&] { return nuts_at_rest(player); }, seconds(3)));
}

// One nut on the heavier plate first, which it refuses, then the lighter plate until both hold as many.
void play_round(Player& player) {
    ASSERT_TRUE(player.wait_until([&] { return round_is_open(player); }, seconds(20)));
    const TwoNumbers start = counts(player);
    // Decided once from the opening numbers: with 3 and 5, two nuts go left and both sides end at
    // 5.
    const bool left_is_lighter = start.left < start.right;
    ASSERT_NO_FATAL_FAILURE(drop_nut_at(player, left_is_lighter ? right_plate : left_plate));
    EXPECT_EQ(counts(player).left, start.left);
    EXPECT_EQ(counts(player).right, start.right);
    while (counts(player).left != counts(player).right)
        ASSERT_NO_FATAL_FAILURE(drop_nut_at(player, left_is_lighter ? left_plate : right_plate));
    EXPECT_EQ(counts(player).left, std::max(start.left, start.right));
}

int seen_times(const Player& player, const std::string& step) {
    return static_cast<int>(
        std::ranges::count(player.analytics("counts_all_session"), R"({"level_8_equal":")" + step + R"("})"));
}

TEST(Scales, TheDemoPlaysOnceThenFourRoundsAreEvenedOutOnTheLighterPlate) {
    // Shared by both players, so the second visit finds the data of the first and skips the demo.
    const TempFolder data;
    for (const bool first_time : {true, false}) {
        SCOPED_TRACE(first_time);
        Player player(Room::scales, {}, {.options = {.game = {.data_dir = data.path()}, .seed = first_time ? 8u : 9u}});
        for (int round = 1; round <= 4; ++round) ASSERT_NO_FATAL_FAILURE(play_round(player));
        ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(3)));

        const auto voices = player.seen("voice");
        EXPECT_EQ(std::ranges::count(voices, "cg_2_8"), first_time ? 1 : 0);
        EXPECT_EQ(voices.front() == "cg_2_2", first_time);
        EXPECT_EQ(seen_times(player, "finish_1_1"), first_time ? 4 : 3);
        EXPECT_EQ(seen_times(player, "nuts_match_success"), 1);
        EXPECT_THAT(player.seen("sound"), Contains("btn_fail"));
    }
}

TEST(Scales, TheHintsAloneEvenOutEveryRound) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Player player(Room::scales, {}, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));
        EXPECT_EQ(seen_times(player, "nuts_match_success"), 1);
    }
}

TEST(Scales, WithoutSoundTheNutsCanBeTakenOnceInSightAndOnlyNearTheLighterPlate) {
    Player player(Room::scales, {}, {.sound = false, .options = {.seed = 10}});
    player.wait(3);
    // After three frames the nut is in sight but not yet opaque, and a drag must leave it where it
    // is.
    const auto fading = player.instances("mg_8_nut").back();
    const Vec2 spot = fading->position;
    ASSERT_LT(fading->alpha, 1);
    player.drag({spot, {300, 300}});
    EXPECT_EQ(fading->position, spot);

    ASSERT_TRUE(player.wait_until([&] { return round_is_open(player); }, seconds(3)));
    const TwoNumbers start = counts(player);
    const bool left = start.left < start.right;
    const Vec2 plate = left ? left_plate : right_plate;
    const Vec2 outwards{left ? -1.0 : 1.0, 0};
    // The plate reaches about 120 units sideways: at 121 the nut adds nothing, at 119 it raises
    // the total by one. Going outwards keeps the other plate far away.
    ASSERT_NO_FATAL_FAILURE(drop_nut_at(player, plate + outwards * 121));
    EXPECT_EQ(counts(player).left + counts(player).right, start.left + start.right);
    ASSERT_NO_FATAL_FAILURE(drop_nut_at(player, plate + outwards * 119));
    EXPECT_EQ(counts(player).left + counts(player).right, start.left + start.right + 1);

    while (counts(player).left != counts(player).right) ASSERT_NO_FATAL_FAILURE(drop_nut_at(player, plate));
    for (int round = 2; round <= 4; ++round) ASSERT_NO_FATAL_FAILURE(play_round(player));
    ASSERT_TRUE(player.wait_for(Room::end_of_level, seconds(3)));
    EXPECT_THAT(player.seen("voice"), Not(Contains("cg_2_2")));
}

}  // namespace
}  // namespace tt

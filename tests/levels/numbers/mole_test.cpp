/*
 * Digs number 18 down through a field of blocks in five columns and follows it to the bathroom. A
 * tapped block is either dug, when it lies on the path, or crumbles, and the helpers tell the two
 * apart by animation name. The tests that tap blocks themselves first let the number land, since
 * blocks do not respond earlier. From there they check the column reports, the wait for the
 * praise, the presses on the mole and the sinking into the bag.
 */
#include <gmock/gmock.h>

#include "core/scenery/bag.h"
#include "core/sound/voices.h"
#include "levels/numbers/common/field_player.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using testing::ElementsAre;

// The value comes with its own quotes: step(R"("enter")") gives {"number_18":{"rescue":"enter"}}.
std::string step(const std::string& name) { return R"({"number_18":{"rescue":)" + name + "}}"; }

std::vector<Ref<Instance>> column(const Player& player, double x) { return field_column(player, "g8_game_18_tile", x); }

bool dug(const Instance& block) { return block.animation() == "action_2" || block.animation() == "idle_2"; }
bool crumbles(const Instance& block) { return block.animation() == "action_1"; }
bool landed(const Player& player) { return player.instances("g8_game_18_number").at(0)->animation() == "idle_2"; }

// Searches the voices seen so far, not the one now playing, so it stays true once a praise has
// begun.
bool praised(const Player& player) {
    return std::ranges::any_of(player.seen("voice"),
                               [](const std::string& name) { return name.starts_with("gc_inspiration_"); });
}

constexpr double column_x[] = {370, 490, 610, 730, 850};

TEST(MolePlay, TheHintsAloneLeadToTheBathroom) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        Player player(Room::rescue_18, 18, {.sound = sound});
        ASSERT_TRUE(player.follow_hints_to(Room::bathroom));

        EXPECT_EQ(player.game().state<Journey>().game_set, 18);
        EXPECT_THAT(player.seen("voice"), testing::IsSupersetOf({"g18_mole_1", "g18_mole_2"}));
        auto reports = player.analytics("numbers_all_session");
        // Enter, five columns and the time spent make seven; later reports are cut off.
        reports.resize(7);
        EXPECT_THAT(reports, ElementsAre(step(R"("enter")"), step(R"("open_row_1")"), step(R"("open_row_2")"),
                                         step(R"("open_row_3")"), step(R"("open_row_4")"), step(R"("open_row_5")"),
                                         testing::HasSubstr("spend_time")));
    }
}

TEST(MolePlay, TheHintsAloneLeadFromTheCardToTheEndOfTheLevel) {
    MenuPlayer player({Room::rescue_18});
    ASSERT_EQ(player.settle(), Room::rescue_18);
    player.tap(player.card());
    for (const Room next : {Room::rescue_18, Room::bathroom, Room::iron, Room::clock, Room::end_of_level}) {
        ASSERT_TRUE(player.follow_hints_to(next)) << "stuck in " << room_name(player.room());
        EXPECT_EQ(player.game().state<Journey>().game_set, 18);
    }
}

TEST(Mole, BlocksWaitForTheNumberToLandAndNotForTheIntro) {
    Player player(Room::rescue_18, 18);
    const auto block = column(player, column_x[0]).front();
    player.wait(seconds(1));
    // Guards the setup: if the number had already landed, the refused tap below would prove
    // nothing.
    ASSERT_FALSE(landed(player));
    player.tap(block->position);
    player.wait(2);
    EXPECT_EQ(block->animation(), "idle");

    ASSERT_TRUE(player.wait_until([&] { return landed(player); }));
    // A voice is still there, so the tap below is shown to be accepted while the intro speaks.
    ASSERT_TRUE(player.game().exists<Voice>());
    player.tap(block->position);
    player.wait(2);
    EXPECT_TRUE(crumbles(*block));  // the top row is never on the path
}

// Every block, one column at a time from the right: each column is counted at its first dug block, once.
TEST(Mole, AColumnIsCountedAtItsFirstDugBlockInTheOrderTapped) {
    Player player(Room::rescue_18, 18);
    ASSERT_TRUE(player.wait_until([&] { return landed(player); }));
    int columns = 0;
    bool a_column_had_two = false;
    // From x 850 leftwards to 370. Reports number the columns in the order they are opened, so the
    // leftmost gets open_row_5.
    for (int c = 4; c >= 0; --c) {
        int dug_here = 0;
        for (const auto& block : column(player, column_x[c])) {
            player.tap(block->position);
            player.wait(2);
            dug_here += dug(*block) ? 1 : 0;
        }
        ASSERT_GE(dug_here, 1);
        // Unless some column holds two dug blocks, the test could not show that the second one
        // adds no report.
        a_column_had_two |= dug_here > 1;
        EXPECT_EQ(column_reports(player).size(), static_cast<std::size_t>(++columns));
    }
    EXPECT_TRUE(a_column_had_two) << "this seed's path is too plain to show it";
    EXPECT_EQ(column_reports(player).back(), step(R"("open_row_5")"));
    ASSERT_TRUE(player.wait_for(Room::bathroom));
}

TEST(Mole, AfterTheLastDigNothingElseCrumblesAndTheWalkWaitsForThePraise) {
    Player player(Room::rescue_18, 18);
    const auto number = player.instances("g8_game_18_number").at(0);
    // The praise marks the end of the digging, so from here on the blocks left over must stay
    // whole.
    ASSERT_TRUE(player.follow_hints_until([&] { return praised(player); }));
    for (const auto& block : player.instances("g8_game_18_tile")) {
        if (dug(*block)) continue;
        player.tap(block->position);
        player.wait(2);
        EXPECT_FALSE(crumbles(*block));
    }
    const Vec2 waiting_at = number->position;
    bool moved_early = false;
    // The condition also watches the position at each check until no voice is left, so a start
    // during the praise is caught.
    ASSERT_TRUE(player.wait_until([&] {
        moved_early |= number->position != waiting_at;
        return !player.game().exists<Voice>();
    }));
    EXPECT_FALSE(moved_early) << "it walked off during the praise or its pause";
    player.wait(3);
    EXPECT_NE(number->position, waiting_at);
}

TEST(Mole, EachPressOnTheMoleIsReportedOnceItComesIntoSight) {
    Player player(Room::rescue_18, 18);
    const auto mole = player.instances("g8_game_18_mole").at(0);
    // Waits until the view's right edge is more than 60 past the mole, so that the presses land on
    // the screen.
    ASSERT_TRUE(player.follow_hints_until([&] { return player.game().view.right > mole->position.x + 60; }));
    for (int press = 0; press < 2; ++press) {
        player.tap(mole->position + Vec2{0, -60});
        player.wait(2);
    }
    EXPECT_EQ(std::ranges::count(player.analytics("numbers_all_session"), step(R"("tap_mole")")), 2);
}

// Its number is gone as the bag shuts, so the table of rescues cannot look for it then; this looks just before.
TEST(Mole, TheNumberSinksIntoTheBagAsItShuts) {
    Player player(Room::rescue_18, 18);
    const auto number = player.instances("g8_game_18_number").at(0);
    ASSERT_TRUE(player.follow_hints_until([&] { return number->animation() == "action_5" && number->frame() >= 13; }));
    const auto bag = player.game().find<Bag>();
    const auto digits = number->get_bone_state("number.digits");
    ASSERT_TRUE(digits);
    // Taken in the bag's own coordinates, so the check does not depend on where the bag stands;
    // the digits must be within 12 of (0, -38).
    const Vec2 in_the_bag = bag->placement().to_local(digits->position);
    EXPECT_LT(distance(in_the_bag, {0, -38}), 12) << in_the_bag.x << ", " << in_the_bag.y;
}

}  // namespace
}  // namespace tt

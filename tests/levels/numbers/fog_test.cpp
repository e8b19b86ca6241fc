/*
 * Plays number 0's rescue room through a scripted Player, and checks that the fog must be wiped
 * off the water before the motor moves the boat. The two grid tests build a WipeGrid directly and
 * need no scene. The others send touches or follow the hint hands, let frames pass, and then read
 * instances, sounds and analytics back from the player. Input takes effect as frames pass, so each
 * touch is followed by a wait before its result is checked.
 */
#include <gmock/gmock.h>

#include <optional>

#include "levels/numbers/fog/fog_layer.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The name goes in as raw JSON, so callers bring its quotes: "enter" with its quotes gives
// {"number_0":{"rescue":"enter"}}.
std::string step(const std::string& name) { return R"({"number_0":{"rescue":)" + name + "}}"; }

constexpr Vec2 motor{800, 420};
constexpr Vec2 boat_start{282, 256};

const FogLayer& fog_of(const Player& player) {
    // With no fog instance at(0) throws, and with another type the cast throws, so callers need no
    // null check.
    return dynamic_cast<const FogLayer&>(*player.instances("g0_tuman_lodka").at(0));
}

int wiped_cells(const WipeGrid& grid) {
    int wiped = 0;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) wiped += grid.is_wiped(column, row);
    }
    return wiped;
}

PlayerSetup screen(double height, bool sound = true) {
    return {.sound = sound, .options = {.game = {.window = {1024, height}}}};
}

TEST(Fog, TheHintsAloneLeadToTheBathroomOnEveryScreen) {
    for (const double height : {768.0, 576.0}) {
        for (const bool sound : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(height)) + (sound ? " with sound" : " without sound"));
            Player player(Room::rescue_0, 0, screen(height, sound));
            ASSERT_TRUE(player.follow_hints_to(Room::bathroom));

            EXPECT_EQ(player.game().state<Journey>().game_set, 0);
            EXPECT_THAT(player.seen("voice"), testing::IsSupersetOf({"g0_boat_1", "g0_boat_2", "g0_boat_4"}));
            auto reports = player.analytics("numbers_all_session");
            // Keeps the rescue's own reports and drops those of later rooms. Were there fewer than
            // seven, the padding of empty strings would fail the match below.
            reports.resize(7);
            EXPECT_THAT(reports, ElementsAre(step(R"("enter")"), step(R"("fog_success")"), step(R"("button_tap_1")"),
                                             step(R"("button_tap_2")"), step(R"("button_tap_3")"),
                                             step(R"("button_tap_4")"), HasSubstr("spend_time")));
        }
    }
}

// The grid's size decides how much must be wiped: just over 65 % of its cells.
TEST(Fog, TheGridCoversTheWaterDownToTheViewsBottomEdge) {
    struct Case {
        double bottom;
        int rows;
        int cells_to_clear;
    };
    for (const Case& screen : {Case{512, 5, 56}, Case{640, 7, 78}, Case{544, 5, 56}}) {
        const WipeGrid grid(1024, screen.bottom);
        EXPECT_EQ(grid.columns(), 17);
        EXPECT_EQ(grid.rows(), screen.rows);
        const double cells = grid.columns() * grid.rows();
        // The limit itself is not enough, hence LE here and GT below. With 17 x 5 = 85 cells, 55
        // make 64.7 % and 56 make 65.9 %.
        EXPECT_LE((screen.cells_to_clear - 1) / cells * 100, FogLayer::clear_percent);
        EXPECT_GT(screen.cells_to_clear / cells * 100, FogLayer::clear_percent);
    }
}

TEST(Fog, AStampMarksItsCellAndTheEightAroundItBelowTheSkyOnly) {
    WipeGrid grid(1024, 640);
    grid.mark({500, 250});
    EXPECT_EQ(wiped_cells(grid), 0);
    grid.mark({1024, 640});  // the bottom right corner: only four cells lie in the grid
    EXPECT_EQ(wiped_cells(grid), 4);
    grid.mark({130, 380});  // nearest to (128, 378)
    EXPECT_EQ(wiped_cells(grid), 13);
    for (const int column : {1, 2, 3}) {
        for (const int row : {1, 2, 3}) EXPECT_TRUE(grid.is_wiped(column, row)) << column << ", " << row;
    }
    // Cells in column 0 and row 0 are still fogged, yet the next one asked for is just right of
    // the block wiped last.
    EXPECT_EQ(grid.next_to_wipe(), WipeGrid::centre(4, 1));
}

TEST(Fog, AStillFingerWipesOneCircleAndTheFogGoesAllAtOnce) {
    Player player(Room::rescue_0, 0, screen(768));
    player.playtest().down(0, {512, 400});
    player.wait(3);
    EXPECT_EQ(wiped_cells(*fog_of(player).grid()), 9);
    player.playtest().up(0);

    // Sweep the water row by row. The fog stays whole until the next test of its coverage.
    std::optional<long> passed;
    long frame = 0;
    for (double y = 350; y <= 650 && fog_of(player).is_shown(); y += 100) {
        player.playtest().down(0, {0, y});
        for (double x = 0; x <= 1024 && fog_of(player).is_shown(); x += 30, ++frame) {
            player.playtest().move(0, {x, y});
            player.wait();
            // Keeps only the first frame with enough coverage; later frames must not move it, as
            // the delay until the fog goes is counted from here.
            if (!passed && fog_of(player).grid()->wiped_percent() > FogLayer::clear_percent) passed = frame;
        }
        player.playtest().up(0);
    }
    for (; fog_of(player).is_shown() && frame < 100; ++frame) player.wait();
    // Must stop the test when empty, because *passed is read below.
    ASSERT_TRUE(passed);
    EXPECT_FALSE(fog_of(player).is_shown());
    EXPECT_LE(frame - *passed, 30);
    EXPECT_THAT(player.analytics("numbers_all_session"), testing::Contains(step(R"("fog_success")")));
}

TEST(Fog, TheMotorWaitsForTheFogAndStopsAfterFourRides) {
    Player player(Room::rescue_0, 0);
    player.tap(motor);
    player.wait(seconds(1));
    EXPECT_THAT(player.seen("sound"), testing::Contains("motor_press"));
    // The press is heard even under fog, but the motor does not start and the boat stays at its
    // place.
    EXPECT_THAT(player.seen("sound"), testing::Not(testing::Contains("g0_motor")));
    EXPECT_EQ(player.instances("g0_number_lodka").at(0)->position, (boat_start));

    ASSERT_TRUE(player.follow_hints_until([&] { return !fog_of(player).is_shown(); }));
    const auto boat = player.instances("g0_number_lodka").at(0);
    for (int ride = 0; ride < 4; ++ride) {
        // Each tap waits for the boat to come to rest, so that the four taps make four separate
        // rides.
        ASSERT_TRUE(player.wait_until([&] { return boat->animation() == "move_idle"; }));
        player.tap(motor);
    }
    ASSERT_TRUE(player.wait_until([&] { return boat->animation() == "action_final"; }));
    // The four rides add up to 400 to the right, from x 282 to 682, at an unchanged height.
    EXPECT_EQ(boat->position, (boat_start + Vec2{400, 0}));

    // Sounds and reports of the first four rides would otherwise satisfy or spoil the checks on
    // the fifth tap.
    player.forget_events();
    player.tap(motor);  // a fifth time
    player.wait(seconds(3));
    EXPECT_THAT(player.seen("sound"), testing::Contains("motor_press"));
    EXPECT_THAT(player.analytics("numbers_all_session"), testing::Not(testing::Contains(HasSubstr("button_tap"))));
    EXPECT_TRUE(player.instances("hand_click").empty());
}

TEST(Fog, LeavingEarlyReportsTheWayOutButNoTime) {
    Player player(Room::rescue_0, 0);
    player.wait(seconds(5));
    player.back();
    // The match is exact, so a time report would fail it. The way out sits directly under the
    // number, not under "rescue", so step() cannot build it.
    EXPECT_THAT(player.analytics("numbers_all_session"), ElementsAre(step(R"("enter")"), R"({"number_0":"to_map"})"));
}

}  // namespace
}  // namespace tt

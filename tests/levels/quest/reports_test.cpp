/*
 * Checks which analytics reports the quest sends as a child enters, walks and leaves it. Helpers
 * enter the first route, with or without an earlier play on record, and leave it through the menu;
 * the tests then search the reports the player has gathered. A report is JSON text whose outermost
 * key names the step, or the part of the level that the step belongs to, so most checks compare
 * how the text begins. Reports pile up over the life of a Player, so counts cover every play made
 * with it.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "progress/progress.h"
#include "support/arrow_follower.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr Vec2 thumb{150, 330};  // on the screen, in the left area

// The prefix picks one of two event names: "1st_" for the reports of a first run, "all_" for those
// of any run.
std::vector<std::string> reports(const Player& player, std::string_view first_or_all = "all_") {
    return player.analytics(std::string(first_or_all) + "numbers_hidden_nuts");
}

int count_of(const std::vector<std::string>& found, std::string_view part) {
    // Counts the reports that hold the part anywhere, nested or not; a report that holds it twice
    // counts once.
    return static_cast<int>(
        std::ranges::count_if(found, [&](const std::string& one) { return one.find(part) != std::string::npos; }));
}

// Taps are given in room coordinates, so this has to be worked out anew whenever the camera may
// have moved.
Vec2 on_screen(Player& player, Vec2 at) { return player.game().view.top_left() + at; }

void enter_route(Player& player, bool played_before = true) {
    // Stored before the room is entered, so that the route already finds it when it starts.
    if (played_before) player.game().state<Progress>().game_file.store("rogalik_tutorial_passed", 1);
    player.enter(Room::quest_route_1);
    EXPECT_TRUE(player.wait_for(Room::quest_route_1, seconds(2)));
}

void leave_for_menu(Player& player) {
    player.tap(on_screen(player, {47, 47}));
    EXPECT_TRUE(player.wait_for(Room::menu, seconds(5)));
    player.wait(seconds(3));  // until the leaves of the way there have fallen
}

TEST(QuestReports, TheFirstRunSendsEachReportTwiceAndALaterRunOnce) {
    TempFolder data;
    {
        // The inner scope ends this Player before the next one opens the same folder. Both runs
        // store the tutorial flag, so what tells them apart is what the first left in that folder.
        Player first({.options = {.game = {.data_dir = data.path()}}});
        enter_route(first);
        EXPECT_THAT(reports(first, "1st_"), Contains(StartsWith(R"({"1_enter":)")));
        // The two lists must agree in content and in order.
        EXPECT_EQ(reports(first, "1st_"), reports(first, "all_"));
    }
    Player later({.options = {.game = {.data_dir = data.path()}}});
    enter_route(later);
    EXPECT_THAT(reports(later, "1st_"), IsEmpty());
    EXPECT_THAT(reports(later), Contains(StartsWith(R"({"1_enter":)")));
}

TEST(QuestReports, LeavingForTheMenuTellsWhereTheChildWasAndANewPlayReportsAfresh) {
    Player player;
    enter_route(player);
    leave_for_menu(player);
    EXPECT_THAT(reports(player), Contains(StartsWith(R"({"103_main_menu_tap":)")));

    enter_route(player);
    player.enter(Room::quest_dungeon_1);
    ASSERT_TRUE(player.wait_for(Room::quest_dungeon_1, seconds(2)));
    leave_for_menu(player);
    EXPECT_THAT(reports(player), Contains(StartsWith(R"({"labirinth":{"103_main_menu_tap":)")));

    enter_route(player);
    player.enter(Room::quest_dungeon_1);
    ASSERT_TRUE(player.wait_for(Room::quest_dungeon_1, seconds(2)));
    ArrowFollower child(player);
    // Walking out of the dungeon, unlike entering the route afresh, goes on with the same play, so
    // its entry is reported under "nut_chest".
    ASSERT_TRUE(child.walk_until([&] { return player.room() == Room::quest_route_1; }, seconds(90)));
    player.wait(seconds(1));
    leave_for_menu(player);
    const auto sent = reports(player);
    EXPECT_THAT(sent, Contains(StartsWith(R"({"nut_chest":{"1_enter":)")));
    EXPECT_THAT(sent, Contains(StartsWith(R"({"nut_chest":{"103_main_menu_tap":)")));
    // Each play made its own reporter, which told of its entering.
    EXPECT_EQ(std::ranges::count_if(sent, [](const std::string& one) { return one.starts_with(R"({"1_enter":)"); }), 3);
}

TEST(QuestReports, TheFirstPlayTellsOfLockedTapsTheDemonstrationTheFirstMoveAndTheBorders) {
    Player player;
    enter_route(player, false);
    player.wait(2);
    player.tap(on_screen(player, thumb));  // while the first voice speaks, the input is locked
    ASSERT_TRUE(player.wait_until([&] { return count_of(reports(player), "2_joystick_appeared") == 1; }));
    player.playtest().down(0, on_screen(player, thumb));
    // A frame between touch and move lets the stick take the finger first.
    player.wait();
    player.playtest().move(0, on_screen(player, thumb + Vec2{0, -60}));  // up, to the forest's edge
    // The finger stays down during the wait, so she keeps pushing against the edge until the
    // report comes.
    ASSERT_TRUE(player.wait_until([&] { return count_of(reports(player), "to_borders") == 1; }, seconds(3)));
    player.playtest().up(0);

    const auto sent = reports(player);
    EXPECT_THAT(sent, Contains(StartsWith(R"({"0_tap_joystick_not_appeared":{"1":)")));
    EXPECT_THAT(sent, Contains(StartsWith(R"({"3_start_moving":{"joystick_hint_1":)")));
    EXPECT_THAT(sent, Contains(StartsWith(R"({"to_borders":{"before_bridge":)")));
    // The finger is held for many frames, yet the start of the walk is told once.
    EXPECT_EQ(count_of(sent, "3_start_moving"), 1);
}

TEST(QuestReports, ARouteOnePlayTellsEachStepOfItsWayOnce) {
    Player player;
    enter_route(player);
    ArrowFollower child(player);
    ASSERT_TRUE(child.walk_until([&] { return player.room() == Room::end_of_level; }, seconds(240)));
    const auto sent = reports(player);
    for (const char* step :
         {R"({"3_start_moving":)", R"({"5_half_of_road":)", R"({"6_lever_appeared":)", R"({"7_lever_pushed":)",
          R"({"9_bridge_crossed":)", R"({"10_key_1_passed":)", R"({"11_key_collected":)", R"({"12_key_2_passed":)",
          R"({"15_lock_opened":)", R"({"labirinth":{"1_enter":)", R"({"labirinth":{"103_exit_success":)",
          R"({"nut_chest":{"1_enter":)", R"({"nut_chest":{"4_half_of_road":)",
          R"({"nut_chest":{"6_nut_chest_found":)"}) {
        SCOPED_TRACE(step);
        // The quote and colon that close each prefix keep a longer step name from matching. The
        // order of the steps is not checked here, just that each comes exactly once.
        EXPECT_EQ(std::ranges::count_if(sent, [&](const std::string& one) { return one.starts_with(step); }), 1);
    }
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was sent.
    ASSERT_FALSE(sent.empty());
    EXPECT_THAT(sent.back(), StartsWith(R"({"nut_chest":{"103_exit_success":)"));
}

}  // namespace
}  // namespace tt

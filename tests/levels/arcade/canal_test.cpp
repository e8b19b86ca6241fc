/*
 * Plays the canal level, where swipes send a loose stone along a trench from plate to plate
 * through two gardens. One test checks the directions of swipes by themselves; the others run the
 * game, either from the menu card or directly in the room through Digger. They follow the hints or
 * swipe on their own, then read the stone's state and the reports, whose nested keys name the
 * garden and its layout.
 */
#include <gmock/gmock.h>

#include "core/hints/swipe.h"
#include "core/view/camera.h"
#include "levels/arcade/canal/trenches.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

std::vector<std::string> reports(const Player& player) { return player.analytics("numbers_all_session"); }

// The loose stone and the plates, as the screen shows them.
struct Digger : Player {
    explicit Digger(PlayerSetup setup = {}) : Player(Room::canal, {}, std::move(setup)) {}

    // It is laid before the plates.
    Ref<Instance> loose_stone() const {
        const auto stones = instances("canal_rock");
        // The list keeps the order of laying, so the loose stone is the front one. Without stones
        // the result is an empty Ref, which stone_travels() checks before using it.
        return stones.empty() ? Ref<Instance>{} : stones.front();
    }
    bool stone_travels() const {
        const auto stone = loose_stone();
        return stone && stone->on_path();
    }
    // A flick, over within three frames.
    void swipe(Vec2 from, Vec2 to) { drag({from, to}, distance(from, to)); }
};

TEST(Canal, ASwipeHeadsRightFromMinus45DegreesUpTo45AndSoOnRound) {
    // y grows downwards, so {0, -100} points up. Each diagonal belongs to one heading only: {100,
    // 100} at 45 degrees is still right, while {100, -100} at minus 45 already counts as up. The
    // other two follow the same turn, with 135 degrees as down and 225 as left.
    const struct {
        Vec2 to;
        Heading heading;
    } cases[] = {
        {{100, 0}, Heading::right},   {{100, 100}, Heading::right},  {{100, -100}, Heading::up},
        {{0, -100}, Heading::up},     {{-100, -100}, Heading::left}, {{-100, 0}, Heading::left},
        {{-100, 100}, Heading::down}, {{0, 100}, Heading::down},
    };
    for (const auto& [to, heading] : cases) {
        EXPECT_EQ(heading_of_swipe({0, 0}, to), heading) << to.x << ", " << to.y;
    }
}

TEST(Canal, TheHintsAloneLeadFromTheCardThroughTwoGardensToTheEnd) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        MenuPlayer player({Room::canal}, {.sound = sound});
        ASSERT_EQ(player.settle(), Room::canal);
        player.tap(player.card());
        ASSERT_TRUE(player.wait_for(Room::canal, seconds(5)));
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));

        const auto sent = reports(player);
        EXPECT_THAT(sent, IsSupersetOf({HasSubstr(R"({"canal":{"enter_1":{"tutorial_start")"),
                                        HasSubstr(R"({"enter_1":{"tutorial_finish")"),
                                        HasSubstr(R"({"enter_1":{"match_success_)"),
                                        HasSubstr(R"({"enter_2":{"match_success_)")}));
        EXPECT_THAT(sent, Not(Contains(HasSubstr("match_fail"))));
        // Quotes on both sides make this match only a bare key, not enter_1 or enter_2.
        EXPECT_THAT(sent, Not(Contains(HasSubstr(R"("enter")"))));
        std::vector<std::string> layouts;
        for (const auto& report : sent) {
            for (const char* stage : {R"({"enter_1":{"enter_)", R"({"enter_2":{"enter_)"}) {
                if (const auto at = report.find(stage); at != std::string::npos) {
                    // Takes the one character after the matched text, which is the layout's digit.
                    // One is found for each garden, and the two must differ.
                    layouts.push_back(report.substr(at + std::string_view(stage).size(), 1));
                }
            }
        }
        ASSERT_EQ(layouts.size(), 2u);
        EXPECT_NE(layouts[0], layouts[1]);
        if (sound) {
            EXPECT_THAT(player.seen("voice"), IsSupersetOf({"g_moat_1", "g_moat_2", "g_moat_3"}));
            EXPECT_THAT(player.seen("sound"), IsSupersetOf({"ln_moat_water_1", "ln_moat_water_2"}));
        }
    }
}

TEST(Canal, ASwipeWhileTheTutorialMovesTheStoneLeavesItFinishable) {
    Digger player;
    // The swipes below have to arrive while the tutorial is still moving the stone.
    ASSERT_TRUE(player.wait_until([&] { return player.stone_travels(); }));
    // The way on from the first plate, which would move the stone on before it has landed.
    const std::string first = reports(player).at(0);  // {"canal":{"enter_1":{"enter_<layout>":...
    // The searched text is 19 characters long, so this reads the digit right after it: '2' - '0'
    // gives 2. Layouts count from 1 and the table from 0, hence the - 1 below.
    const int layout = first.at(first.find(R"({"enter_1":{"enter_)") + 19) - '0';
    const Heading next = trench_layouts.at(layout - 1).waypoints.at(1).heading;
    // Any heading other than up or down is taken as right.
    const Vec2 way = next == Heading::up ? Vec2{0, -300} : next == Heading::down ? Vec2{0, 300} : Vec2{300, 0};
    // Stops as soon as the stone has landed, since a swipe after that would be a proper move.
    for (int i = 0; i < 4 && player.stone_travels(); ++i) player.swipe({400, 200}, Vec2{400, 200} + way);
    EXPECT_THAT(reports(player), Contains(HasSubstr("tutorial_finish")));
    // Success at the second plate would mean that a swipe had carried the stone on from the first.
    EXPECT_THAT(reports(player), Not(Contains(HasSubstr("match_success_" + std::to_string(layout) + "_2"))));
    // First the garden is finished until its stones are gone, then the level. A stone left stuck
    // by the swipes would run into the time limit.
    ASSERT_TRUE(player.follow_hints_until([&] { return player.instances("canal_rock").empty(); }, seconds(120)));
    ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));
}

TEST(Canal, WrongAndShortSwipesLeaveTheStoneWhereItIs) {
    Digger player;
    // Past the tutorial's move, the stone rests on the first plate and the catcher is open again.
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<SwipeHand>(); }));
    ASSERT_TRUE(player.wait_until([&] { return !player.game().exists<SwipeHand>(); }));
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<SwipeHand>(); }));
    const auto hand = player.game().find<SwipeHand>();
    // Copied, because the hand may be gone by the time the right swipe is made at the end.
    const Vec2 from = hand->position;
    const Vec2 to = hand->end;
    const auto stone = player.loose_stone();
    const Vec2 resting = stone->position;
    player.forget_events();

    // The same length in the opposite direction: a hand going from x 400 to 500 gives a swipe from
    // 400 to 300.
    player.swipe(from, from + (from - to));  // backwards
    player.swipe(from, from + Vec2{4, 4});   // too short
    player.wait(5);
    EXPECT_EQ(stone->position, resting);
    const auto sent = reports(player);
    // Two refused swipes make two sounds but only one report.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], HasSubstr(R"({"canal":{"enter_1":{"match_fail_)"));
    EXPECT_THAT(player.seen("sound"), Contains("btn_fail").Times(2));

    // The right swipe still works, so the refused ones have not locked the stone.
    player.swipe(from, to);
    player.wait();
    EXPECT_TRUE(stone->on_path());
}

TEST(Canal, TheSecondGardenStartsWithTheViewBackOnTheTrench) {
    Digger player({.options = {.game = {.window = {1024, 768}}}});
    ASSERT_TRUE(player.follow_hints_until(
        [&] { return testing::Value(reports(player), Contains(HasSubstr(R"({"enter_2":{"enter_)"))); }));
    const auto camera = player.game().find<Camera>();
    ASSERT_TRUE(camera);
    // The report comes as the garden starts; the camera gets this time to settle before its place
    // is compared.
    player.wait(seconds(3));
    EXPECT_NEAR(camera->position.x, screen_centre.x, 0.01);
    EXPECT_NEAR(player.game().view.left, 0, 0.01);
}

TEST(Canal, ADeveloperTakesTheStonesWithKeypadOneAndDragsThem) {
    PlayerSetup setup;
    // Must be set before the Digger is built, as the setup is moved into it.
    setup.options.game.developer = true;
    Digger player(std::move(setup));
    player.wait(seconds(1));
    EXPECT_FALSE(player.instances("canal_swipe_control").empty());
    player.playtest().key("keypad 1");
    player.wait();
    // With the swipe control gone, the drag below takes hold of the plate itself.
    EXPECT_TRUE(player.instances("canal_swipe_control").empty());

    // The loose stone is laid first, so the last in the list is a plate.
    const auto plate = player.instances("canal_rock").back();
    // A copy of the starting place, because the plate's own position changes with the drag.
    const Vec2 from = plate->position;
    player.drag({from, from + Vec2{0, 60}}, 10);
    EXPECT_LT(distance(plate->position, from + Vec2{0, 60}), 1);
}

}  // namespace
}  // namespace tt

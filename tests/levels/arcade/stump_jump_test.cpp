/*
 * Plays the stump level and checks both of its tasks: jumping over stumps with a press, and
 * dragging berries into the squirrel's basket. One test goes from the menu card to the end by the
 * hints alone, while the others open the room directly through Walker and set up one situation
 * each. Results are read from animation names, sounds and analytics reports, so a renamed
 * animation or report breaks these tests. Events pile up from the start of a player, so a test
 * that wants only the latest ones forgets the earlier ones first.
 */
#include <gmock/gmock.h>

#include "levels/arcade/stump_jump/obstacles.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Gives the whole report, not a part of it: step("try_jump") is {"stump":{"try_jump":"1"}}.
std::string step(const std::string& name) { return R"({"stump":{")" + name + R"(":"1"}})"; }

struct Walker : Player {
    explicit Walker(PlayerSetup setup = {}) : Player(Room::stump_jump, {}, std::move(setup)) {}

    Ref<BasketSquirrel> squirrel() const { return game().find<BasketSquirrel>(); }
    std::vector<Ref<Berry>> berries() const { return game().all<Berry>(); }
    // Gives the origin when the squirrel has no basket to show, so use it only while she holds
    // one. The squirrel herself must exist.
    Vec2 basket() const { return squirrel()->basket().value_or(Vec2{}); }
    std::vector<std::string> reports() const { return analytics("numbers_all_session"); }

    // Until the first bush has thrown its berry.
    void wait_for_berries() {
        // Callers take berries().front() straight afterwards, which needs at least one berry.
        EXPECT_TRUE(wait_until([&] { return !berries().empty(); }));
    }
};

TEST(StumpJump, TheHintsAloneLeadFromTheCardPastThreeBushesAndTheRockToTheEnd) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        MenuPlayer player({Room::stump_jump}, {.sound = sound});
        ASSERT_EQ(player.settle(), Room::stump_jump);
        player.tap(player.card());
        ASSERT_TRUE(player.wait_for(Room::stump_jump, seconds(5)));
        ASSERT_TRUE(player.follow_hints_until([&] {
            // Looked up anew on each call and tested before use, since the condition also runs
            // while there may be no squirrel.
            const auto squirrel = player.game().find<BasketSquirrel>();
            return squirrel && squirrel->animation() == "fall_idle";
        }));
        // The basket is empty while six berries exist, so the whole load now lies outside it and
        // has to be collected again.
        EXPECT_EQ(player.game().find<BasketSquirrel>()->berries_in_basket(), 0);
        EXPECT_EQ(player.game().count<Berry>(), 6);
        // Kept from before the dance, to be compared with the place where the basket is set down.
        // Both are optional and are tested together before they are read.
        const auto basket = player.game().find<BasketSquirrel>()->basket();

        // The front view that she dances in has no basket: the full one stays where it landed.
        ASSERT_TRUE(player.follow_hints_until(
            [&] { return player.game().find<BasketSquirrel>()->animation() == "action_dance"; }));
        const auto set_down = player.game().find<BasketSquirrel>()->set_down_basket();
        ASSERT_TRUE(basket && set_down);
        EXPECT_LT(distance(*basket, *set_down), 1);
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));

        const auto reports = player.analytics("numbers_all_session");
        EXPECT_THAT(reports, IsSupersetOf({HasSubstr("collect_start_1_1"), HasSubstr("collect_finish_1_1"),
                                           HasSubstr("collect_finish_1_2"), HasSubstr("collect_finish_1_3"),
                                           HasSubstr("collect_start_2_1"), HasSubstr("collect_finish_2_1")}));
        // Only the start of the report is given, so the value that follows "enter" is left open.
        EXPECT_THAT(reports, Contains(HasSubstr(R"({"stump":{"enter":)")));
        if (sound) {
            EXPECT_THAT(player.seen("voice"), Contains("g_mushroom_jump_1").Times(4));
            EXPECT_THAT(player.seen("voice"), Contains("g_mushroom_jump_2").Times(2));  // none before the rock
            EXPECT_THAT(player.seen("voice"), Contains("g_mushroom_jump_3").Times(1));
            EXPECT_THAT(player.seen("sound"), IsSupersetOf({"ln_mushroom_jump_1", "ln_mushroom_jump_2",
                                                            "ln_mushroom_jump_3", "ln_mushroom_jump_4"}));
        }
    }
}

TEST(StumpJump, TheWorldRushesAtTwentyTwoOnlyWhileSheIsInTheAirAndTheStumpPassesUnderHer) {
    Walker player;
    std::vector<double> steps;
    bool passed_in_the_air = false;
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<Stump>(); }));
    const auto stump = player.game().find<Stump>();
    // The stump can leave the game during wait(), so the Ref is tested here and again after the
    // wait, before its position is read.
    while (stump && stump->position.x > 0) {
        const double before = stump->position.x;
        // Read before the wait, together with the position, so that both describe the start of the
        // frame whose step is measured.
        const bool airborne = player.squirrel()->animation() == "jump";
        player.wait();
        if (!stump) break;
        steps.push_back(before - stump->position.x);
        // True for the one frame in which the stump goes from right of 348 to 348 or less. From
        // 360 to 338 is a step of 22 and sets the flag. A step of 10 leaves it false, and so does
        // a crossing while she is not in the "jump" animation.
        if (airborne && before > 348 && stump->position.x <= 348) passed_in_the_air = steps.back() == 22;
    }
    EXPECT_TRUE(passed_in_the_air);
    for (const double moved : steps) EXPECT_TRUE(moved == 10 || moved == 22) << moved;
    // Twenty frames at 22 carry the world 440 along in one jump. With a single stump watched from
    // its appearance to x 0, a second jump in that time would raise the count.
    EXPECT_THAT(steps, Contains(22).Times(20));  // from "jump_start" to "jump_end"
}

TEST(StumpJump, ABerryLetGoAwayFromTheBasketGoesBackAndASecondFingerSendsTheHeldOneHome) {
    Walker player;
    player.wait_for_berries();
    const auto berry = player.berries().front();
    // A copy, because the berry's own position changes during the drag and is compared with this
    // one at the end.
    const Vec2 thrown_to = berry->position;
    // Leaves only the drag's own sounds for the ElementsAre below.
    player.forget_events();
    player.drag({thrown_to, {600, 420}});
    EXPECT_THAT(player.seen("sound"), ElementsAre("btn_fail"));
    ASSERT_TRUE(player.wait_until([&] { return berry->stage() == DragPiece::Stage::resting; }));
    EXPECT_EQ(berry->position, thrown_to);

    ASSERT_TRUE(player.follow_hints_until([&] { return player.berries().size() == 2; }));
    const auto first = player.berries().at(0);
    const auto second = player.berries().at(1);
    player.playtest().down(0, first->position);
    player.wait(2);

    // Moves the first berry 200 away from its place, so that it has a way to go back and can be
    // caught in the returning stage. Finger 0 is never lifted: it is the press of finger 1 that
    // sends the berry home.
    player.playtest().move(0, first->position + Vec2{0, 200});
    player.wait(2);
    player.playtest().down(1, second->position);
    player.wait(2);
    EXPECT_EQ(first->stage(), DragPiece::Stage::returning);
    EXPECT_EQ(second->stage(), DragPiece::Stage::held);
}

TEST(StumpJump, TheLastBerryBackWhileTheBasketStillRisesStillSendsHerOn) {
    Walker player;
    player.wait_for_berries();
    // Puts her straight into the animation in which the basket rises, so the berry can arrive
    // during it.
    player.squirrel()->play("idle_right_korzina_2");
    player.wait();
    const Vec2 from = player.berries().front()->position;
    player.drag({from, player.basket()}, distance(from, player.basket()));  // a flick, while the basket rises
    ASSERT_TRUE(player.wait_until([&] { return player.berries().empty(); }, seconds(2)));
    player.wait(2);
    // The berry came in during animation 2. She must still go on to 3, report the finish and then
    // walk, rather than wait for a berry that has already been delivered.
    EXPECT_EQ(player.squirrel()->animation(), "idle_right_korzina_3");
    EXPECT_THAT(player.reports(), Contains(step("collect_finish_1_1")));
    ASSERT_TRUE(player.wait_until([&] { return player.squirrel()->animation() == "walk_right"; }, seconds(2)));
}

TEST(StumpJump, APressBeforeAStumpIsNotedOnceAsATry) {
    Walker player;
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("stump_tap_checker").empty(); }));
    // The first press uses up the checker and the second finds none, so two presses make one
    // report.
    player.tap({600, 300});
    player.tap({600, 300});
    EXPECT_TRUE(player.instances("stump_tap_checker").empty());
    EXPECT_THAT(player.reports(), Contains(step("try_jump")).Times(1));
    ASSERT_TRUE(player.wait_until([&] { return !player.instances("stump_tap_checker").empty(); }));
    // This checker goes away with no press at all, and the count of tries must stay at one.
    ASSERT_TRUE(player.wait_until([&] { return player.instances("stump_tap_checker").empty(); }, seconds(2)));
    EXPECT_THAT(player.reports(), Contains(step("try_jump")).Times(1));
}

}  // namespace
}  // namespace tt

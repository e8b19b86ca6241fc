#include <gmock/gmock.h>

#include "core/hints/hands.h"
#include "levels/quest/common/quest_control.h"
#include "levels/quest/hero/demonstration.h"
#include "levels/quest/hero/joystick.h"
#include "levels/quest/hero/squirrel.h"
#include "progress/progress.h"
#include "support/empty_room.h"

namespace tt {
namespace {

// The first dungeon in a later play, where nothing locks the input: she starts at [12,4], in a passage that runs
// west along row 4 (y 512 to 639) to [4,4] and down column 4 (x 512 to 639); rock lies all round it.
class QuestSquirrelTest : public testing::Test {
protected:
    static constexpr Vec2 thumb{150, 330};  // on the screen, inside the left area

    QuestSquirrelTest() {
        player.game().state<Progress>().game_file.store("rogalik_tutorial_passed", 1);
        player.enter(Room::quest_dungeon_1);
        EXPECT_TRUE(player.wait_until([&] { return game.exists<DungeonSquirrel>(); }));
        player.wait(seconds(1));
        squirrel = game.find<DungeonSquirrel>();
        joystick = game.find<Joystick>();
    }

    // The room point under a place on the screen.
    Vec2 on_screen(Vec2 at) const { return game.view.top_left() + at; }

    // Puts her there, and waits for the camera to come.
    void put(Vec2 at) {
        squirrel->place_at(at);
        player.wait(seconds(2));
    }

    // A thumb down in the left area and pushed by `share` of the stick's reach.
    void push(Vec2 share, int finger = 0) {
        fingers.down(finger, on_screen(thumb));
        player.wait();
        fingers.move(finger, on_screen(thumb + share * joystick->inner_radius()));
        player.wait();
    }
    void let_go() {
        fingers.up(0);
        player.wait(seconds(3));
    }

    Player player;
    Playtest& fingers = player.playtest();
    Game& game = player.game();
    Ref<DungeonSquirrel> squirrel;
    Ref<Joystick> joystick;
};

TEST_F(QuestSquirrelTest, SpeedIsTheDeflectionTimesTenCutToWholeUnitsOnEachAxis) {
    struct Case {
        Vec2 share;
        Vec2 step;
    };
    for (const Case& push_by :
         {Case{{0.5, 0}, {5, 0}}, Case{{0.99, 0}, {9, 0}}, Case{{0, -0.5}, {0, -5}}, Case{{0.6, 0.6}, {6, 6}}}) {
        SCOPED_TRACE(testing::Message() << push_by.share.x << ", " << push_by.share.y);
        put({1000, 580});
        push(push_by.share);
        const Vec2 before = squirrel->position;
        player.wait();
        EXPECT_EQ(squirrel->position - before, push_by.step);
        let_go();
    }
}

TEST_F(QuestSquirrelTest, AWallStopsHerFeetFlushWithTheCellEdgeAndSheSlidesAlongIt) {
    // Her feet reach 25 to each side, 10 up and 10 down.
    struct Case {
        Vec2 start;
        Vec2 share;
        Vec2 rest;
    };
    for (const Case& walk :
         {Case{{1600, 580}, {1, 0}, {1663 - 25, 580}}, Case{{700, 580}, {-1, 0}, {512 + 25, 580}},
          Case{{1000, 580}, {0, -1}, {1000, 512 + 10}}, Case{{1000, 580}, {0, 1}, {1000, 639 - 10}}}) {
        SCOPED_TRACE(testing::Message() << walk.start.x << ", " << walk.start.y);
        put(walk.start);
        push(walk.share);
        player.wait(seconds(1));
        EXPECT_EQ(squirrel->position, walk.rest);
        let_go();
    }
    // Pushing down into the wall and along it to the right, she slides on.
    put({1000, 600});
    push({0.7, 0.7});
    player.wait(10);
    EXPECT_EQ(squirrel->position.y, 639 - 10);
    EXPECT_GT(squirrel->position.x, 1050);
}

TEST_F(QuestSquirrelTest, ShortChangesOfDirectionAddUpBeforeTheWalkChanges) {
    put({600, 580});  // where the passage turns down, so that she may go right, left and down
    push({0.8, 0});
    player.wait(2);  // two frames to the right
    EXPECT_EQ(squirrel->state(), RouteSquirrel::State::idle);
    EXPECT_EQ(squirrel->animation(), "tunnel_idle_right");
    fingers.move(0, on_screen(thumb));
    player.wait(3);  // a third, then two at rest, which are not counted
    fingers.move(0, on_screen(thumb + Vec2{-0.8, 0} * joystick->inner_radius()));
    player.wait(2);  // one still at rest, and a fourth frame that differs
    EXPECT_EQ(squirrel->state(), RouteSquirrel::State::idle);
    player.wait();
    EXPECT_EQ(squirrel->state(), RouteSquirrel::State::left);
    EXPECT_EQ(squirrel->animation(), "tunnel_go_right");
    EXPECT_LT(squirrel->scale.x, 0);
    EXPECT_EQ(squirrel->walk_sound(), Streamed::steps_on_stone);
    // Walking down shows her front.
    fingers.move(0, on_screen(thumb + Vec2{0, 0.8} * joystick->inner_radius()));
    player.wait(6);
    EXPECT_EQ(squirrel->state(), RouteSquirrel::State::down);
    EXPECT_EQ(squirrel->animation(), "rogalik_go");
    fingers.up(0);
    player.wait(10);
    EXPECT_EQ(squirrel->state(), RouteSquirrel::State::idle);
    EXPECT_EQ(squirrel->animation(), "rogalik_idle");
    EXPECT_EQ(squirrel->walk_sound(), std::nullopt);
}

TEST_F(QuestSquirrelTest, AStillThumbBarelyOffCentreMovesNothing) {
    put({1000, 580});
    fingers.down(0, on_screen(thumb));
    player.wait();
    fingers.move(0, on_screen(thumb + Vec2{4, -4}));
    player.wait(10);
    EXPECT_EQ(squirrel->position, (Vec2{1000, 580}));
    fingers.move(0, on_screen(thumb + Vec2{6, 0}));
    player.wait(2);
    EXPECT_GT(squirrel->position.x, 1000);
}

TEST_F(QuestSquirrelTest, TheDemonstrationHoldsTheStickTheWayOutAsLongAsTheStretchTakesAndCopyingItWalksIt) {
    // From [12,4] the way out runs west along row 4 to [4,4], where it turns down.
    const Vec2 turn{576, 576};
    const auto show = [&] {
        const auto lesson = game.create<JoystickLesson>();
        lesson->start({100, 412}, {125, 412});
        return lesson;
    };
    const Ref<HoldHand> hand = show()->hand();
    const Vec2 pressed_at = hand->position;
    ASSERT_TRUE(player.wait_until([&] { return hand->is_pressing(); }, seconds(1)));
    player.wait(seconds(0.5));
    const Vec2 pushed = hand->position - pressed_at;
    EXPECT_NEAR(pushed.x, -joystick->inner_radius(), 3);
    EXPECT_NEAR(pushed.y, 0, 1);
    ASSERT_TRUE(player.wait_until([&] { return !hand; }, seconds(5)));

    const auto lesson = show();
    ASSERT_TRUE(player.follow_hints_until([&] { return !lesson && !joystick->held(); }, seconds(10)));
    player.wait(seconds(1));
    EXPECT_NEAR(squirrel->position.x, turn.x, 30);
    EXPECT_EQ(squirrel->position.y, 580);
}

// The stick and its areas alone.
class QuestJoystickTest : public EmptyRoom {
protected:
    static constexpr Vec2 thumb{150, 330};

    QuestJoystickTest() {
        joystick = game.create<Joystick>({150, 400});
        left = game.create<JoystickArea>({210, 295});
        right = game.create<JoystickArea>({814, 280});
    }

    void push(Vec2 share, int finger = 0) {
        fingers.down(finger, thumb);
        player.wait();
        fingers.move(finger, thumb + share * joystick->inner_radius());
        player.wait();
    }
    void lock(bool locked) {
        game.each<JoystickPart>([&](JoystickPart& part) { locked ? part.lock() : part.unlock(); });
    }

    Ref<Joystick> joystick;
    Ref<JoystickArea> left;
    Ref<JoystickArea> right;
};

TEST_F(QuestJoystickTest, ALockedAreaBringsNoStickAndTellsOfTheTap) {
    int taps = 0;
    left->tapped_while_locked.connect([&] { ++taps; });
    lock(true);
    player.tap(thumb);
    player.wait();
    EXPECT_FALSE(joystick->held());
    EXPECT_EQ(joystick->alpha, 0);
    EXPECT_EQ(taps, 1);
    lock(false);
    fingers.down(0, thumb);
    player.wait(2);
    EXPECT_TRUE(joystick->held());
    // Locked again while held: the finger is forgotten and the stick fades.
    lock(true);
    player.wait(seconds(1));
    EXPECT_FALSE(joystick->held());
    EXPECT_EQ(joystick->alpha, 0);
}

TEST_F(QuestJoystickTest, ASecondThumbOnTheOtherAreaLeavesTheStickWithTheFirst) {
    push({0.5, 0});
    const Vec2 stick = joystick->position;
    fingers.down(1, {820, 300});
    player.wait(3);
    EXPECT_EQ(joystick->position, stick);
    EXPECT_GT(joystick->knob().x, 0);
}

TEST_F(QuestJoystickTest, TheStickDimsWhenHeldAndFadesAwayAfterLettingGo) {
    push({0.5, 0});
    EXPECT_EQ(joystick->alpha, 1);
    player.wait(seconds(1.5));
    EXPECT_EQ(joystick->alpha, 0.5);
    fingers.up(0);
    player.wait(5);
    EXPECT_LT(std::abs(joystick->knob().x), 1);
    player.wait(seconds(2));
    EXPECT_EQ(joystick->alpha, 0);
    EXPECT_FALSE(joystick->touch_enabled);
}

TEST_F(QuestJoystickTest, WithNoWayToLeadAlongTheDemonstrationPushesTheDrawnStickTheGivenWayAndGoes) {
    const auto lesson = game.create<JoystickLesson>();
    lesson->start({100, 412}, {75, 412});
    const auto hand = lesson->hand();
    const Vec2 start = hand->position;
    EXPECT_TRUE(player.wait_until([&] { return hand->is_pressing(); }, seconds(1)));
    ASSERT_TRUE(player.wait_until([&] { return hand->position == start - Vec2{25, 0}; }, seconds(1)));
    EXPECT_TRUE(hand->is_pressing());
    EXPECT_TRUE(player.wait_until([&] { return !lesson; }, seconds(2)));
}

// Entering the quest puts the developers' aids away, but not the keyboard.
TEST(QuestSquirrelKeys, WalkTheSquirrelWhereverThereIsAKeyboard) {
    Player player({.options = {.game = {.developer = true}}});
    player.game().state<Progress>().game_file.store("rogalik_tutorial_passed", 1);
    player.enter(Room::quest_dungeon_1);
    ASSERT_TRUE(player.wait_until([&] { return player.game().exists<DungeonSquirrel>(); }));
    player.wait(seconds(1));
    ASSERT_FALSE(player.game().developer_aids());
    const auto squirrel = player.game().find<DungeonSquirrel>();
    const Vec2 start = squirrel->position;
    player.playtest().hold("a");
    player.wait(seconds(1));
    player.playtest().release("a");
    EXPECT_LT(squirrel->position.x, start.x - 50);
    EXPECT_EQ(squirrel->position.y, start.y);
}

}  // namespace
}  // namespace tt

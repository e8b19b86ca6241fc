#include <gmock/gmock.h>

#include "levels/quest/hero/demonstration.h"
#include "levels/quest/hero/joystick.h"
#include "levels/quest/hero/squirrel.h"
#include "levels/quest/hero/walls.h"
#include "support/empty_room.h"

namespace tt {
namespace {

// A small world of 8 by 4 cells of 128, with a wall cell in the middle of row 1, and the stick and its two areas.
class QuestSquirrelTest : public EmptyRoom {
protected:
    static constexpr Vec2 wall_cell{4, 1};
    static constexpr Vec2 thumb{150, 330};  // inside the left area

    QuestSquirrelTest() {
        CollisionCells& cells = collision_cells(game);
        cells.reset(8, 4);
        cells.set(4, 1, 1);
        joystick = game.create<Joystick>({150, 400});
        left = game.create<JoystickArea>({210, 295});
        right = game.create<JoystickArea>({814, 280});
    }

    Ref<RouteSquirrel> squirrel_at(Vec2 at) { return game.create<RouteSquirrel>(at); }

    // A thumb down in the left area and pushed by `share` of the stick's reach.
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

TEST_F(QuestSquirrelTest, SpeedIsTheDeflectionTimesTenCutToWholeUnitsOnEachAxis) {
    struct Case {
        Vec2 share;
        Vec2 step;
    };
    for (const Case& push_by :
         {Case{{0.5, 0}, {5, 0}}, Case{{0.99, 0}, {9, 0}}, Case{{0, -0.5}, {0, -5}}, Case{{0.6, 0.6}, {6, 6}}}) {
        SCOPED_TRACE(testing::Message() << push_by.share.x << ", " << push_by.share.y);
        const auto squirrel = squirrel_at({300, 300});
        push(push_by.share);
        const Vec2 before = squirrel->position;
        player.wait();
        EXPECT_EQ(squirrel->position - before, push_by.step);
        fingers.up(0);
        player.wait(seconds(3));
        squirrel->destroy();
    }
}

TEST_F(QuestSquirrelTest, AWallStopsHerFeetFlushWithTheCellEdgeAndSheSlidesAlongIt) {
    // Her feet reach 25 to each side, 10 up and 30 down; the wall cell spans x 512..639 and y 128..255.
    struct Case {
        Vec2 start;
        Vec2 share;
        Vec2 rest;
    };
    for (const Case& walk : {Case{{400, 200}, {1, 0}, {511 - 25, 200}}, Case{{750, 200}, {-1, 0}, {640 + 25, 200}},
                             Case{{570, 50}, {0, 1}, {570, 127 - 30}}, Case{{570, 350}, {0, -1}, {570, 256 + 10}}}) {
        SCOPED_TRACE(testing::Message() << walk.start.x << ", " << walk.start.y);
        const auto squirrel = squirrel_at(walk.start);
        push(walk.share);
        player.wait(seconds(1));
        EXPECT_EQ(squirrel->position, walk.rest);
        fingers.up(0);
        player.wait(seconds(3));
        squirrel->destroy();
    }
    // Pushing into the wall and down along it, she slides on.
    const auto squirrel = squirrel_at({480, 150});
    push({0.7, 0.7});
    player.wait(5);
    EXPECT_EQ(squirrel->position.x, 511 - 25);
    EXPECT_GT(squirrel->position.y, 180);
}

TEST_F(QuestSquirrelTest, ShortChangesOfDirectionAddUpBeforeTheWalkChanges) {
    const auto squirrel = squirrel_at({300, 300});
    push({0.8, 0});
    player.wait(3);
    EXPECT_EQ(squirrel->state(), RouteSquirrel::State::idle);
    EXPECT_EQ(squirrel->animation(), "idle_right_bez_korzinki");
    player.wait(3);
    EXPECT_EQ(squirrel->state(), RouteSquirrel::State::right);
    EXPECT_EQ(squirrel->animation(), "rogalik_go_right");
    EXPECT_EQ(squirrel->walk_sound(), "ln_quest_1");
    // Walking down shows her front.
    fingers.move(0, thumb + Vec2{0, 0.8} * joystick->inner_radius());
    player.wait(6);
    EXPECT_EQ(squirrel->state(), RouteSquirrel::State::down);
    EXPECT_EQ(squirrel->animation(), "rogalik_go2");
    fingers.up(0);
    player.wait(10);
    EXPECT_EQ(squirrel->state(), RouteSquirrel::State::idle);
    EXPECT_EQ(squirrel->walk_sound(), "");
}

TEST_F(QuestSquirrelTest, AStillThumbBarelyOffCentreMovesNothing) {
    const auto squirrel = squirrel_at({300, 300});
    fingers.down(0, thumb);
    player.wait();
    fingers.move(0, thumb + Vec2{4, -4});
    player.wait(10);
    EXPECT_EQ(squirrel->position, (Vec2{300, 300}));
    fingers.move(0, thumb + Vec2{6, 0});
    player.wait(2);
    EXPECT_GT(squirrel->position.x, 300);
}

TEST_F(QuestSquirrelTest, ALockedAreaBringsNoStickAndTellsOfTheTap) {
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

TEST_F(QuestSquirrelTest, ASecondThumbOnTheOtherAreaLeavesTheStickWithTheFirst) {
    push({0.5, 0});
    const Vec2 stick = joystick->position;
    fingers.down(1, {820, 300});
    player.wait(3);
    EXPECT_EQ(joystick->position, stick);
    EXPECT_GT(joystick->knob().x, 0);
}

TEST_F(QuestSquirrelTest, TheStickDimsWhenHeldAndFadesAwayAfterLettingGo) {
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

TEST_F(QuestSquirrelTest, TheDemonstrationPushesADrawnStickAndGoes) {
    const auto lesson = game.create<JoystickLesson>();
    lesson->start({100, 412}, {75, 412});
    const auto hand = lesson->hand();
    const Vec2 start = hand->position;
    EXPECT_TRUE(player.wait_until([&] { return hand->is_pressing(); }, seconds(1)));
    player.wait(12 + 15);
    EXPECT_EQ(hand->position, (start - Vec2{25, 0}));
    EXPECT_TRUE(player.wait_until([&] { return !lesson; }, seconds(2)));
}

}  // namespace
}  // namespace tt

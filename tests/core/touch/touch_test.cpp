/*
 * Plays fingers and the back key against square objects in an empty room and checks who receives
 * which event. The first tests record raw callbacks as text; the later ones look at what a press
 * leads to, such as a dragged piece or a counted click. Input takes effect when a frame passes, so
 * the fingers are moved first and the player then waits.
 */
#include "core/buttons/buttons.h"
#include "core/touch/touch_areas.h"
#include "support/empty_room.h"

namespace tt {
namespace {

class Listener : public Touchable {
    OBJECT_TYPE(Listener, Touchable);

    // Each callback appends a word and a space, so one string comparison checks which events came,
    // how often and in what order.
    void on_press() override { heard += "press "; }
    void on_release() override { heard += "release "; }
    void on_global_press() override { heard += "any-press "; }
    void on_global_release() override { heard += "any-release "; }
    void on_back_key() override { heard += "back "; }

    std::string heard;
};

using Touch = EmptyRoom;

TEST_F(Touch, OnlyTheFrontEnabledObjectIsPressed) {
    const auto behind = square<Listener>({100, 100}, 80, 0);
    const auto front = square<Listener>({100, 100}, 80, -10);
    // Same depth as `front` but made later: on a tie the older object gets the press.
    const auto level_but_younger = square<Listener>({100, 100}, 80, -10);
    const auto disabled = square<Listener>({100, 100}, 80, -20);
    const auto global = square<Listener>({900, 100}, 80);
    // Being invisible does not keep an object from being pressed.
    front->visible = false;
    disabled->touch_enabled = false;
    // `global` stands 800 units from the tap and still hears it, while `disabled` hears nothing
    // despite the same flag.
    global->hears_every_finger = disabled->hears_every_finger = true;

    player.tap({100, 100});
    EXPECT_EQ(front->heard, "press release any-release ");
    EXPECT_EQ(global->heard, "any-press any-release ");
    EXPECT_EQ(behind->heard + level_but_younger->heard + disabled->heard, "");
}

TEST_F(Touch, OnePressAFrameAndAFingerThatSlidesOffGivesNoRelease) {
    const auto a = square<Listener>({100, 100}, 80, -1);
    const auto b = square<Listener>({300, 100}, 80);
    // Both fingers land before a frame passes, so one frame sees two presses. Only the nearer `a`
    // gets one, and `b` gets none later either.
    fingers.down(1, {100, 100});
    fingers.down(0, {300, 100});
    player.wait();
    fingers.move(1, {500, 400});
    player.wait();
    EXPECT_EQ(a->finger_at, (Vec2{500, 400}));
    EXPECT_FALSE(a->finger_over);

    fingers.up(0);
    fingers.up(1);
    player.wait();
    EXPECT_EQ(a->heard, "press any-release ");
    EXPECT_EQ(b->heard, "");
}

TEST_F(Touch, TheBackKeyGoesToTheFrontTracker) {
    const auto home = square<Listener>({}, 1, -100);
    const auto dialog = square<Listener>({}, 1, -500);
    // The nearest of the three, but it does not track the back key and so is passed over.
    square<Listener>({}, 1, -900);
    home->track_back_key = dialog->track_back_key = true;
    player.back();
    EXPECT_EQ(dialog->heard, "back ");
    EXPECT_EQ(home->heard, "");
}

TEST_F(Touch, AStandInHandsItsFingerToItsPieceUntilThatIsPlaced) {
    const auto piece = square<Draggable>({100, 100}, 10);
    const auto area = square<TouchPad>({100, 100}, 200, -1);
    area->_target = piece;
    // The finger lands outside the 10-unit piece but on the pad. The piece moves by the finger's
    // travel, (300, 200), and does not jump to the finger.
    player.drag({{150, 100}, {450, 300}});
    EXPECT_EQ(piece->position, (Vec2{400, 300}));
    EXPECT_FALSE(piece->being_dragged);

    area->_placed = true;
    player.drag({{150, 100}, {50, 50}});
    EXPECT_EQ(piece->position, (Vec2{400, 300}));
}

TEST_F(Touch, ASqueezeClicksOnItsEighthFrameAndShutsOutOtherButtons) {
    const auto first = square<SqueezeButton>({100, 100}, 80);
    const auto second = square<SqueezeButton>({300, 100}, 80);
    const Vec2 rest = first->scale;
    first->when_clicked = second->when_clicked = counted();

    // The finger leaves the button before the click is due, and the click still comes.
    player.drag({{100, 100}, {900, 400}}, 1000);
    fingers.down(1, {300, 100});
    player.wait();
    EXPECT_NEAR(first->size().x, 80 - 32.0 / 3, 0.01);
    EXPECT_EQ(frames_until([&] { return calls > 0; }), 4);
    EXPECT_EQ(first->scale, rest);
    player.wait(20);
    // Both buttons share the counter, so a total of 1 also shows that the second never clicked.
    EXPECT_EQ(calls, 1);
}

TEST_F(Touch, AHeldButtonClicksOnlyWhenTheFingerLiftsOverIt) {
    square<FrameButton>({100, 100}, 80)->when_clicked = counted();
    player.drag({{100, 100}, {400, 100}});
    EXPECT_EQ(calls, 0);
    // Leaving the button does not cancel the hold: x = 110 is back inside 60 to 140 when the
    // finger lifts.
    player.drag({{100, 100}, {400, 100}, {110, 100}});
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tt

/*
 * Feeds touches and keys to Input between frames and checks what each begin_frame makes visible,
 * so that short presses are not lost.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace tt {

TEST(Input, ATapWithinOneFrameTakesTwoAndFollowsTheLiveView) {
    Rect view{0, -32, 1024, 544};
    Input input(view);
    input.finger_down(3, {0.5, 0});
    input.finger_move(3, {1, 1});
    input.finger_up(3);

    input.begin_frame();
    EXPECT_TRUE(input.finger(3).pressed && input.finger(3).down && !input.finger(3).released);
    // Finger positions are shares of the view: half of 1024 is 512, and 0 is its top edge, -32.
    // The move to (1, 1) waits for the next frame.
    EXPECT_EQ(input.finger(3).position, (Vec2{512, -32}));

    view = {100, 100, 300, 200};
    input.begin_frame();
    EXPECT_TRUE(input.finger(3).released && !input.finger(3).down);
    EXPECT_EQ(input.finger(3).position, (Vec2{300, 200}));

    input.begin_frame();
    EXPECT_FALSE(input.finger(3).released);
}

TEST(Input, AKeyStruckBetweenTwoFramesIsHeldForOne) {
    const Rect view;
    Input input(view);
    input.has_keyboard = true;
    input.key_down("left");
    input.key_up("left");
    for (const bool held : {true, false}) {
        input.begin_frame();
        EXPECT_EQ(input.key_held("left"), held);
    }
}

TEST(Input, TheChildsBuildHasOnlyTheBackKey) {
    const Rect view;
    Input input(view);
    // With has_keyboard left unset, ordinary keys are ignored while the back key still counts.
    input.key_down("space");
    input.press_back();
    input.begin_frame();
    EXPECT_TRUE(input.pressed_keys().empty());
    EXPECT_FALSE(input.key_held("space"));
    EXPECT_TRUE(input.back_pressed());
}

}  // namespace tt

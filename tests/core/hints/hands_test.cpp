/*
 * Shows hint hands in an empty room and counts the frames of each stage, from appearing through
 * pressing and moving to vanishing. The counts build on each other: a hand needs 14 frames to
 * press, then a dragging hand pauses for 10 and travels. Each measurement starts where the last
 * one stopped, so the order of the checks within a test is part of the result. Other tests let the
 * player copy a hand, stop all hints, or let the idle timer ask for one.
 */
#include "core/hints/swipe.h"
#include "support/empty_room.h"

namespace tt {
namespace {

using Hands = EmptyRoom;

// Shows a hand only while it has somewhere to point, and leaves the timer to the child's next move.
class Hinter : public Actor {
    OBJECT_TYPE(Hinter, Actor);

    void on_idle() override {
        ++looks;
        if (target) show_tap_hand(*target);
    }

public:
    std::optional<Vec2> target;
    int looks = 0;
};

// Near the right edge the hand is mirrored, and near the bottom it is turned. A mirrored hand
// turns the other way, hence 270 in place of 90 in the corner where both apply.
TEST_F(Hands, ATappingHandTurnsToStayOnScreen) {
    const struct {
        Vec2 at;
        double angle;
        double xscale;
    } cases[] = {{{500, 200}, 0, 1}, {{500, 505}, 90, 1}, {{1020, 200}, 0, -1}, {{1020, 505}, 270, -1}};
    for (const auto& [at, angle, xscale] : cases) {
        const auto hand = host->show_tap_hand(at);
        EXPECT_EQ(frames_until([&] { return hand->is_pressing(); }), 14);
        EXPECT_EQ(hand->angle, angle);
        EXPECT_EQ(hand->scale.x, xscale);
        EXPECT_EQ(frames_until([&] { return !hand; }), 28);
    }
}

TEST_F(Hands, ADraggingHandPressesTravelsAndGoes) {
    const auto hand = host->show_drag_hand({{100, 100}, {400, 100}});
    // These 24 frames are the 14 of the press and the 10 of the pause; the next 24 take the hand
    // 300 units along, or 12.5 a frame.
    EXPECT_EQ(frames_until([&] { return hand->on_path(); }), 24);
    EXPECT_EQ(frames_until([&] { return !hand->is_pressing(); }), 24);
    EXPECT_EQ(hand->position, (Vec2{400, 100}));
    EXPECT_EQ(frames_until([&] { return !hand; }), 26);
}

TEST_F(Hands, AHoldingHandStaysDownForItsTimeWhereverItGlidesFirst) {
    const struct {
        std::vector<Vec2> points;
        int frames_to_hold;  // from the press: a glide first takes its way at the drag's speed, after the drag's pause
    } cases[] = {{{{300, 300}}, 90}, {{{100, 100}, {400, 100}}, 10 + 24 + 90}};
    for (const auto& [points, frames_to_hold] : cases) {
        const auto hand = host->show_hold_hand(points, 90);
        EXPECT_EQ(frames_until([&] { return hand->is_pressing(); }), 14);
        EXPECT_EQ(frames_until([&] { return !hand->is_pressing(); }), frames_to_hold);
        EXPECT_EQ(hand->position, points.back());
        EXPECT_EQ(frames_until([&] { return !hand; }), 16);
    }
}

// Counts the frames that a finger stays on it, and where the finger was let go.
class Holdable : public Touchable {
    OBJECT_TYPE(Holdable, Touchable);

    // The comparison adds one for each update with a finger down and nothing otherwise.
    void on_update() override { held_frames += holding_finger != no_finger; }
    void on_global_release() override { let_go_at = finger_at; }

public:
    int held_frames = 0;
    Vec2 let_go_at;
};

TEST_F(Hands, AChildWhoCopiesAHoldHoldsAsLongAndLetsGoWhereTheHandDid) {
    // The square is large enough to keep the finger on it along the whole path; leaving it would
    // cut the count short.
    const auto target = square<Holdable>({500, 250}, 1000);
    host->show_hold_hand({{300, 250}, {600, 250}}, 60);
    std::ignore = player.follow_hints_until([&] { return target->held_frames > 0 && target->holding_finger < 0; });
    // Pause, glide and hold make 94 frames. The margin of two allows for the frames in which the
    // finger goes down and up.
    EXPECT_NEAR(target->held_frames, 10 + 24 + 60, 2);
    EXPECT_EQ(target->let_go_at, (Vec2{600, 250}));
}

TEST_F(Hands, ASwipeEndsHoweverShortItIs) {
    // A reach of 0 gives the swipe no direction and no distance, yet the hand must still go. Of
    // these lengths only 400 also gets an arrow.
    for (const double reach : {0, 50, 400}) {
        host->show_swipe_hand({100, 100}, {100 + reach, 100});
        EXPECT_EQ(game.exists<SwipeArrow>(), reach == 400);
        frames_until([&] { return !game.exists<SwipeHand>(); });
        EXPECT_FALSE(game.exists<SwipeArrow>());
    }
}

TEST_F(Hands, StoppingRemovesHandsAndTheTimerButNotAnArrow) {
    host->idle_hint_timer.start(help_timer);
    host->show_tap_hand({});
    host->show_path_hand({{0, 0}, {9, 9}});
    host->show_swipe_hand({0, 0}, {500, 0});
    host->show_arrow({605, 20}, 100);
    host->stop_hints();
    EXPECT_FALSE(host->idle_hint_timer.running() || game.exists<HintHand>() || game.exists<SwipeArrow>());
    // The pointing arrow is not stopped with the hints and runs out its own 54 frames.
    EXPECT_EQ(frames_until([&] { return !game.exists<PointingArrow>(); }), 54);
}

TEST_F(Hands, AHintThatFindsNothingToShowLooksAgainUntilItShowsOne) {
    const auto hinter = game.create<Hinter>();
    hinter->idle_hint_timer.start(help_timer);
    EXPECT_EQ(frames_until([&] { return hinter->looks == 1; }), help_timer);
    // An idle call that shows no hand starts the timer again with the shorter wait, so the second
    // look comes hint_retry frames after the first.
    EXPECT_EQ(frames_until([&] { return hinter->looks == 2; }), hint_retry);

    hinter->target = Vec2{300, 300};
    EXPECT_EQ(frames_until([&] { return game.exists<TapHand>(); }), hint_retry);
    EXPECT_FALSE(hinter->idle_hint_timer.running()) << "a hint shown is the scene's to follow up";
}

}  // namespace
}  // namespace tt

/*
 * Plays the game through simulated fingers in two ways. ObedientChild finds the hint hand, watches
 * its gesture and repeats it, while Toddler draws moods, places and touches from a seeded random
 * generator. Both step the game themselves, so a caller just calls play again and again.
 */
#include "playtest/children.h"

#include <ranges>

#include "app/launch.h"
#include "core/hints/swipe.h"
#include "core/touch/touch.h"

namespace tt {
namespace {

constexpr double hand_speed = 12;

// Chances in one frame.
constexpr double mood_changes = 1.0 / 45;
// On average once in 900 frames.
constexpr double presses_back = 1.0 / 900;
constexpr double switches_app = 1.0 / 300;
constexpr double finger_lands = 0.04;
constexpr double finger_lands_mashing = 0.6;
constexpr double drag_turns = 0.1;

constexpr double aims_at_something = 0.7;
constexpr double overshoot = 20;  // fingers also land on the bars around the view

}  // namespace

// Needs at least one point. The press gets a frame of its own before the finger moves, and so does
// the release.
void drag_finger(Playtest& playtest, const std::vector<Vec2>& points, double speed, int finger) {
    playtest.down(finger, points.front());
    playtest.step();
    PathRun run{Path::straight({points.begin(), points.end()}), speed};
    // The step that arrives is still moved to and played, so the finger reaches the last point
    // before it lifts.
    for (bool arrived = false; !arrived;) {
        arrived = run.advance();
        playtest.move(finger, run.path.at(run.share).position);
        playtest.step();
    }
    playtest.up(finger);
    playtest.step();
}

void ObedientChild::play() {
    imitate_hand();
    playtest_.step();
}

// A touch makes the hand vanish, so the child watches the whole gesture first and then repeats it.
void ObedientChild::imitate_hand() {
    const Ref<HintHand> hand = playtest_.game().find<HintHand>();
    // Remembering the hand keeps the child from repeating one hand's gesture over and over. A hand
    // that is not yet pressing is left for a later frame.
    if (!hand || !hand->is_pressing() || imitated_ == hand) return;
    imitated_ = hand;
    // This hand already tells where it ends, so there is no need to watch it first.
    if (const auto* swipe = dynamic_cast<const SwipeHand*>(hand.get())) {
        return drag_finger(playtest_, {swipe->position, swipe->end});
    }
    const bool holds = dynamic_cast<const HoldHand*>(hand.get()) != nullptr;
    // Starts with one position, so back() here and front() in the replay always have a point to
    // give.
    std::vector<Vec2> gesture{hand->position};
    // If the hand disappears or the game quits before the hand lets go, nothing is repeated.
    for (playtest_.step(); hand && !playtest_.game().has_quit(); playtest_.step()) {
        // A hold is copied frame by frame, stillness too; a drag only by the way it went, to where it let go.
        if (holds ? hand->is_pressing() : hand->position != gesture.back()) gesture.push_back(hand->position);
        if (!hand->is_pressing()) return holds ? press_as_shown(gesture) : drag_finger(playtest_, gesture, hand_speed);
    }
}

// Down where the hand was down, on where it moved, frame for frame, and up when it let go.
void ObedientChild::press_as_shown(const std::vector<Vec2>& frames) {
    playtest_.down(0, frames.front());
    // The finger stays down for as many steps as there are frames: 3 frames make two steps here
    // and one after the loop.
    for (const Vec2 at : frames | std::views::drop(1)) {
        playtest_.step();
        playtest_.move(0, at);
    }
    playtest_.step();
    playtest_.up(0);
}

void Toddler::play() {
    // The draw may give the same mood again, so a mood can last longer than the chance suggests.
    if (chance(mood_changes)) mood_ = random_.pick({Mood::watching, Mood::tapping, Mood::dragging, Mood::mashing});
    if (chance(presses_back)) playtest_.back();
    if (chance(switches_app)) {
        // Both events arrive with no frame between them, so the game loses and regains focus at
        // once.
        deliver(playtest_.game(), FocusEvent{false});
        deliver(playtest_.game(), FocusEvent{true});
    }
    for (int finger = 0; finger < finger_count; ++finger) use_finger(finger);
    playtest_.step();
}

void Toddler::let_go() {
    for (int finger = 0; finger < finger_count; ++finger) playtest_.up(finger);
    // Forgetting the touches as well keeps use_finger from moving or lifting fingers that are
    // already up.
    touches_ = {};
    playtest_.step();
}

Vec2 Toddler::somewhere() {
    // A negative inset widens the view by 20 on each side.
    Rect area = playtest_.game().view.inset(uniform(-overshoot));
    std::vector<Rect> things;
    playtest_.game().each<Touchable>([&](const Touchable& thing) {
        if (const auto box = thing.box(); box && thing.touch_enabled && box->overlaps(area)) things.push_back(*box);
    });
    // With nothing to touch in reach, or in the other 3 cases of 10, the point comes from the
    // whole widened view.
    if (!things.empty() && chance(aims_at_something)) area = random_.pick(things);
    return {random_.real(area.left, area.right), random_.real(area.top, area.bottom)};
}

void Toddler::use_finger(int finger) {
    Touch& touch = touches_.at(finger);
    if (touch.frames_left > 0) {
        // The chance is drawn before the mood is checked, so it uses up a random number in every
        // mood. The order of the draws decides what a seed plays; swapping the two would change
        // every run.
        if (chance(drag_turns) && mood_ == Mood::dragging) touch.towards = somewhere();
        // Covers up to 40 % of the remaining way each frame, so the finger slows down as it gets
        // near.
        touch.at = lerp(touch.at, touch.towards, random_.real(0, 0.4));
        playtest_.move(finger, touch.at);
        if (--touch.frames_left == 0) playtest_.up(finger);
    } else if (mood_ != Mood::watching && chance(mood_ == Mood::mashing ? finger_lands_mashing : finger_lands)) {
        touch.at = touch.towards = somewhere();
        touch.frames_left = mood_ == Mood::dragging ? random_.between(10, 70) : random_.between(0, 4);
        playtest_.down(finger, touch.at);
        // A touch of 0 frames goes down and up within the same frame.
        if (touch.frames_left == 0) playtest_.up(finger);
    }
}

}  // namespace tt

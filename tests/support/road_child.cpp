/*
 * Plays the road step by step from the hints on the screen. Each step rides while a platformer
 * track has its rider, otherwise taps a sign if one shows, and failing that hands a turn to the
 * player's hint following. Whether finger 0 is down is remembered between steps, so that it is
 * lifted before any other gesture and when playing ends.
 */
#include "support/road_child.h"

#include "core/hints/hands.h"
#include "core/scenery/animations.h"
#include "core/touch/touch.h"
#include "levels/ride/ride/rider.h"
#include "progress/tracks.h"

namespace tt {
namespace {

using enum Room;

constexpr int pulse_seen_after = 20;  // frames: by then it has grown enough to be noticed
constexpr int lesson_tap_pause = 5;
constexpr Vec2 lesson_arrow_from_pile{120, 0};  // the kitchen lesson's arrow stands to the right of its pile
constexpr double arrow_grown = 0.9;

Ref<Instance> pile_pointed_at(const Player& player) {
    for (const auto& arrow : player.instances("merge_tutor_arrow")) {
        // An arrow below nine tenths of its full scale is not followed yet.
        if (arrow->scale.x < arrow_grown) continue;
        for (const auto& pile : player.instances("merge_dummy")) {
            const bool enabled = dynamic_cast<const Touchable&>(*pile).touch_enabled;
            // An arrow at (620, 300) points at the pile at (500, 300); less than one unit of
            // difference is allowed for.
            if (enabled && distance(pile->position, arrow->position - lesson_arrow_from_pile) < 1) return pile;
        }
    }
    return {};
}

}  // namespace

bool RoadChild::play_until(const std::function<bool()>& done, int most_frames) {
    const long end = player_.game().frame() + most_frames;
    while (player_.game().frame() < end && !done() && !player_.game().has_quit()) play();
    let_go();
    return done();
}

void RoadChild::play() {
    const Room room = player_.room();
    if (is_platformer_track(room) && player_.game().exists<Rider>()) return ride();
    let_go();
    if (taps_a_sign()) return;
    // A condition that is never met and a limit of one frame make this a single turn of hint
    // following, whose answer means nothing.
    std::ignore = player_.follow_hints_until([] { return false; }, 1);
}

// The ride's hand presses where she is to hold on; she holds until the ride is over.
void RoadChild::ride() {
    const Ref<TapHand> hand = player_.game().find<TapHand>();
    // The finger goes down once per hold; later frames of the ride only wait.
    if (!holding_ && hand && hand->is_pressing()) {
        player_.playtest().down(0, hand->position);
        holding_ = true;
    }
    player_.wait();
}

void RoadChild::let_go() {
    // Reads and clears the flag in one go, so calling this with no finger down does nothing.
    if (!std::exchange(holding_, false)) return;
    player_.playtest().up(0);
}

bool RoadChild::taps_a_sign() {
    if (player_.room() == storeroom) return taps_the_pulse();
    // A hint hand goes before the arrow: answering false leaves it to the hint following.
    if (player_.room() != merge_kitchen || player_.game().exists<HintHand>()) return false;
    const Ref<Instance> pile = pile_pointed_at(player_);
    if (!pile) return false;
    player_.tap(*pile);
    player_.wait(lesson_tap_pause);
    return true;
}

bool RoadChild::taps_the_pulse() {
    const Ref<OneShotAnimation> pulse = player_.game().find<OneShotAnimation>();
    // Each pulse is tapped once. The first step that sees it only waits 20 frames, the next one
    // taps it, and later ones answer false until another pulse appears.
    if (!pulse || pulse == tapped_pulse_) return false;
    if (pulse != seen_pulse_) {
        seen_pulse_ = pulse;
        player_.wait(pulse_seen_after);
        return true;
    }
    tapped_pulse_ = pulse;
    player_.tap(pulse->position);
    return true;
}

}  // namespace tt

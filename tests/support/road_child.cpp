#include "support/road_child.h"

#include "core/hints/hands.h"
#include "core/utilities.h"
#include "levels/ride/ride/rider.h"
#include "progress/tracks.h"

namespace tt {
namespace {

using enum Room;

bool is_quest_room(Room room) { return one_of(room, quest_route_1, quest_route_2, quest_dungeon_1, quest_dungeon_2); }

}  // namespace

bool RoadChild::play_until(const std::function<bool()>& done, int most_frames) {
    const long end = player_.game().frame() + most_frames;
    while (player_.game().frame() < end && !done() && !player_.game().has_quit()) play();
    let_go();
    stick_.lift();
    return done();
}

void RoadChild::play() {
    const Room room = player_.room();
    if (is_platformer_track(room) && player_.game().exists<Rider>()) return ride();
    let_go();
    if (is_quest_room(room) && stick_.steer()) return player_.wait();
    stick_.lift();
    std::ignore = player_.follow_hints_until([] { return false; }, 1);
}

// The ride's hand presses where she is to hold on; she holds until the ride is over.
void RoadChild::ride() {
    const Ref<TapHand> hand = player_.game().find<TapHand>();
    if (!holding_ && hand && hand->is_pressing()) {
        player_.playtest().down(0, hand->position);
        holding_ = true;
    }
    player_.wait();
}

void RoadChild::let_go() {
    if (!std::exchange(holding_, false)) return;
    player_.playtest().up(0);
}

}  // namespace tt

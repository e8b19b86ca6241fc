#pragma once

#include <string>
#include <string_view>

#include "core/actor.h"

namespace tt {

// A skeleton that plays its body on track 0 and something over it on track 1: a mouth, a streak of speed. A
// one-off on either track hands over two frames before its end, before it could wrap to its first pose.
class TwoTrackActor : public Actor {
    OBJECT_TYPE(TwoTrackActor, Actor);

    // Runs after the animations have advanced.
    void on_begin_update() override;

    void play_on(int track, std::string_view name);
    const std::string& animation_on(int track);
    bool near_end(int track);

protected:
    // Asked first for track 0 and, unless that handed over, for track 1, whenever the track is near its end.
    virtual bool hand_over(int /*track*/) { return false; }
};

}  // namespace tt

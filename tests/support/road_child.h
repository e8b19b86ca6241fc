#pragma once

#include <functional>

#include "support/player.h"

namespace tt {

// A child on the whole road, who does what the hints show and nothing else: she copies the hands, holds on where
// the ride's hand presses, taps the storeroom's pulse and the pile that the kitchen lesson's arrow points at.
class RoadChild {
public:
    explicit RoadChild(Player& player) : player_(player) {}

    [[nodiscard]] bool play_until(const std::function<bool()>& done, int most_frames = Player::long_enough);

private:
    // One frame, or one whole gesture.
    void play();
    void ride();
    void let_go();
    // A hint that is not a hand, tapped where it shows: true if there was one.
    bool taps_a_sign();
    bool taps_the_pulse();

    Player& player_;
    bool holding_ = false;
    Ref<Actor> seen_pulse_;
    Ref<Actor> tapped_pulse_;
};

}  // namespace tt

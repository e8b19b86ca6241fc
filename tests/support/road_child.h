#pragma once

#include <functional>

#include "support/arrow_follower.h"
#include "support/player.h"

namespace tt {

// A child on the whole road, who does what the hints show and nothing else: she copies the hands and pushes the
// quest's stick the way its arrow points.
class RoadChild {
public:
    explicit RoadChild(Player& player) : player_(player), stick_(player) {}

    [[nodiscard]] bool play_until(const std::function<bool()>& done, int most_frames = Player::long_enough);

private:
    // One frame, or one whole gesture.
    void play();

    Player& player_;
    ArrowFollower stick_;
};

}  // namespace tt

#pragma once

#include <algorithm>

#include "levels/arcade/aquarium/fish.h"

namespace tt {

// A fish's score: ten segments that fill from the bottom, and a mark for each time that it has grown.
// The yellow one stands on the left, the purple one on the right.
class ScoreBar : public Actor {
    OBJECT_TYPE(ScoreBar, Actor, "aquarium_score");

    static constexpr int segment_count = 10;
    static constexpr int pellets_per_growth = 4;

    explicit ScoreBar(FishColour fish_colour) : colour_(fish_colour) {}
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    void add_pellet() { ++pellets_; }
    int pellets() const { return pellets_; }
    // The phase that its fish has earned.
    int stage() const { return std::min(pellets_ / pellets_per_growth, AquariumFish::last_phase); }

private:
    FishColour colour_;
    int pellets_ = 0;
};

}  // namespace tt

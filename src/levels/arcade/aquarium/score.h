#pragma once

#include "levels/arcade/aquarium/fish.h"

namespace tt {

// A fish's score: ten segments that fill from the bottom, and a mark for each time that it has grown.
// The yellow one stands on the left, the purple one on the right.
class aquarium_score : public Actor {
    OBJECT_TYPE(aquarium_score, Actor);

    static constexpr int segment_count = 10;

    explicit aquarium_score(FishColour fish_colour) : kind_(fish_colour) {}
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    int pellets() const { return bar_score - 1; }
    // The phase that its fish has earned.
    int stage() const { return (bar_score > 4) + (bar_score > 8); }

    int bar_score = 1;  // the next segment to fill

private:
    FishColour kind_;
};

}  // namespace tt

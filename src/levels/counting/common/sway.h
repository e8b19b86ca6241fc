#pragma once

#include "engine/world/figure.h"

namespace tt {

// Leans the top of a picture to and fro while its foot stays. A swing to one side takes 20 frames times the amplitude.
class Sway {
public:
    // With a first impulse of 0 it begins with half a swing.
    Sway(double amplitude, double first_impulse) : amplitude_(amplitude), impulse_(first_impulse) {}
    explicit Sway(double amplitude) : Sway(amplitude, amplitude) {}

    void update();
    void draw(Canvas& canvas, const Figure& figure) const;

    // How far the top edge has moved to the left.
    double lean() const { return lean_; }

private:
    double amplitude_;
    double impulse_;
    double side_ = 1;
    double lean_ = 0;
};

}  // namespace tt

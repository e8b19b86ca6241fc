#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"

namespace tt::bake {

// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    // `frequency` is a share of the sample rate. A sharpness of 0.7 is flat; more rings.
    void tune(double frequency, double sharpness = 0.7) {
        slope_ = std::tan(pi * std::min(frequency, 0.45));
        damping_ = 1 / sharpness;
    }

    Bands pass(double sample) {
        const double high = (sample - (slope_ + damping_) * band_ - low_) / (1 + slope_ * (slope_ + damping_));
        const double band = slope_ * high + band_;
        const double low = slope_ * band + low_;
        band_ = band + slope_ * high;
        low_ = low + slope_ * band;
        return {low, band, high};
    }

private:
    double slope_ = 0;
    double damping_ = 1;
    double band_ = 0;
    double low_ = 0;
};

}  // namespace tt::bake

#pragma once

#include "engine/base/geometry.h"

namespace tt {

// The wobble with which a thing appears: two squashes and stretches that die away over 13 frames.
//
//     void on_update() override { pop_.update(scale); }
class PopIn {
public:
    explicit PopIn(double rest_scale) : rest_scale_(rest_scale) {}

    // Leaves `scale` alone once the wobble is over.
    void update(Vec2& scale) {
        if (progress_ == 1) return;
        progress_ = approach(progress_, 1, step);
        const double squeeze = lerp(first_squeeze, 1, progress_);
        const double phase = (std::sin(4 * pi * progress_) + 1) / 2;
        const double narrow = rest_scale_ * squeeze;
        const double wide = rest_scale_ / squeeze;
        scale = {lerp(narrow, wide, phase), lerp(wide, narrow, phase)};
    }

private:
    static constexpr double step = 0.08;
    static constexpr double first_squeeze = 0.64;

    double rest_scale_;
    double progress_ = 0;
};

}  // namespace tt

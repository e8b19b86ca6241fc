#pragma once

#include <functional>

#include "core/touch/touch.h"

namespace tt {

// A plate of nuts that answers the number asked for, or offers another count.
class NutPlate : public Touchable {
    OBJECT_TYPE(NutPlate, Touchable, "batut_button");

    static constexpr int most_nuts = 10;

    // `fade` is the dim's share, which the plate's picture follows.
    NutPlate(bool right, int asked, std::function<double()> fade, std::function<void(bool)> on_tap)
        : right(right), asked_(asked), fade_(std::move(fade)), on_tap_(std::move(on_tap)) {}
    void on_create() override;
    void on_press() override;
    void on_draw(Canvas& canvas) override;

    // Fades with the dim and then goes; it takes no more taps.
    void leave();
    int nuts() const { return nuts_; }

    const bool right;

private:
    void take_count();
    int other_count() const;

    int asked_;
    int nuts_ = 0;
    bool leaving_ = false;
    std::function<double()> fade_;
    std::function<void(bool)> on_tap_;
    Timer count_timer_{this, &NutPlate::take_count};
};

}  // namespace tt

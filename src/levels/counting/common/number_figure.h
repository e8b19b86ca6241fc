#pragma once

#include <string>

#include "core/touch/touch.h"

namespace tt {

// A number character that shows a count. It can fade in and out, which takes 40 frames, and lets touches through.
class NumberFigure : public Touchable {
    OBJECT_TYPE(NumberFigure, Touchable);

    // `pictures` names the slots, which end in the number.
    NumberFigure(int value, double size, std::string pictures = "spr_num_")
        : value_(value), size_(size), pictures_(std::move(pictures)) {
        touch_enabled = false;
    }
    void on_create() override { show(value_); }
    void on_update() override;
    void on_animation_end() override;

    void show(int value);
    int value() const { return value_; }

    // From unseen.
    void fade_in();
    void fade_out(Callback when_gone = {});
    // Jumps for joy once, where its skeleton can.
    void celebrate();

private:
    int value_;
    double size_;
    std::string pictures_;
    double target_alpha_ = 1;
    Callback when_gone_;
    bool celebrating_ = false;
};

}  // namespace tt

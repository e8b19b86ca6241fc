#pragma once

#include "core/touch/touch.h"
#include "levels/arcade/storeroom/hiders.h"

namespace tt {

// The darkness, and in it the circle of light, which glides after the finger and locks on to numbers.
class Flashlight : public Touchable {
    OBJECT_TYPE(Flashlight, Touchable, "rm_storeroom_flashlight");

    // It calls back when the child or a number takes the light, and when the child lets go of a free one.
    Flashlight(Callback when_busy, Callback when_left_alone);
    void on_create() override;
    void on_destroy() override { fireflies_.destroy(); }
    void on_update() override;
    void on_draw(Canvas& canvas) override;

    std::optional<Rect> box() const override { return fit().rect(); }
    bool is_hit(Vec2 /*point*/) const override { return true; }
    void on_press() override;
    void on_global_release() override;

    Vec2 light() const { return current_; }
    // How much of what stands there the dark lets through, from 0 to 1.
    double shows(Vec2 place) const;
    bool is_at_rest() const { return current_ == target_; }
    Ref<HidingNumber> nearest_hidden_number() const;

private:
    void search();
    void dwell_on_number();
    void keep_target_in_sight();

    Callback when_busy_;
    Callback when_left_alone_;
    bool held_ = false;  // a finger holds the screen
    Vec2 current_;
    Vec2 target_;
    Vec2 home_corner_;  // the light keeps to the right of this point or below it
    Ref<HidingNumber> locked_on_;
    Ref<Backdrop> fireflies_;
};

}  // namespace tt

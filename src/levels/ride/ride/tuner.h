#pragma once

#include <string>

#include "core/touch/touch.h"

namespace tt {

// One number of one kind of object, as a developer may tune it while the level runs.
struct TunedValue {
    const ObjectType* type = nullptr;  // every instance of it, and of its descendants, is changed
    std::string field;
    double step = 0.02;
    double least = 0.02;
    double most = 0.2;
    Colour label_colour = black;
};

// A round developers' button that steps a value up (a plus, with the value beside it) or down (a minus), once at the
// press and again every few frames while it is held.
class ValueTuner : public Touchable {
    OBJECT_TYPE(ValueTuner, Touchable, "platformer_debug_edit_btn");

    static constexpr int frames_between_steps = 5;

    ValueTuner(TunedValue value, bool increases) : value_(std::move(value)), increases_(increases) {}
    void on_create() override;
    void on_press() override;
    void on_update() override;
    void on_global_release() override;
    void on_draw(Canvas& canvas) override;
    bool awaits_touch() const override { return false; }

    // The first instance's, or 0 without one.
    double value() const;

private:
    void apply_step();

    TunedValue value_;
    bool increases_;
    bool held_ = false;
    int frames_held_ = 0;
};

// The ride's four pairs, down the right of the screen.
void add_ride_tuners(Game& game);

}  // namespace tt

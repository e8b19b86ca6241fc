#pragma once

#include "core/scenery/animations.h"
#include "core/touch/touch.h"
#include "levels/arcade/aquarium/fish.h"

namespace tt {

// One of the two fish that the child may pick, in its bowl before a halo.
class FishChoice : public Touchable {
    OBJECT_TYPE(FishChoice, Touchable, "aquarium_choice");

    FishChoice(FishColour fish_colour, Callback when_tapped, Callback when_gone);
    void on_create() override;
    void on_press() override { when_tapped_(); }
    void on_update() override;

    // Swells, then shrinks away as its halo goes out.
    void leave();

private:
    FishColour colour_;
    Callback when_tapped_;
    Callback when_gone_;
    double shrink_per_frame_ = 0;  // scale lost each frame
    Ref<Backdrop> halo_;
};

}  // namespace tt

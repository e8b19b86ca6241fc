#pragma once

#include "core/actor.h"

namespace tt {

// The shops' bar of nuts: their number, and up to eight of them in a row. It uses its room's pictures, and always
// stands at the bottom of the screen.
class NutBar : public Actor {
    OBJECT_TYPE(NutBar, Actor, "nuts_panel");

    void on_draw(Canvas& canvas) override;
};

}  // namespace tt

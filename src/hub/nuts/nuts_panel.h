#pragma once

#include "core/actor.h"

namespace tt {

// The shops' bar of nuts: their number, and up to eight of them in a row. It uses its room's pictures, and always
// stands at the bottom of the screen.
class nuts_panel : public Actor {
    OBJECT_TYPE(nuts_panel, Actor);

    void on_draw(Canvas& canvas) override;
};

}  // namespace tt

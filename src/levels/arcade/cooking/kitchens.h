#pragma once

#include <array>
#include <vector>

#include "core/sound/sounds.h"
#include "engine/base/geometry.h"

namespace tt {

// One of the three kitchens: its vegetables, and where everything stands in it.
struct Kitchen {
    struct Scenery {
        const char* slot;
        Vec2 at;
        double depth;
        double scale = 1;
    };
    struct Loop {
        Streamed sound;
        double gain;
    };

    std::array<const char*, 3> vegetables;  // in the order in which they come, as analytics knows them
    double shelf_left, shelf_right, shelf_y;
    Rect board;  // a piece let go over it, edges included, goes into a slot
    double slot_y;
    std::vector<Loop> loops;  // the first is the level's ambient loop
    Vec2 pot;
    double pot_scale;
    bool pot_has_skins;
    Vec2 squirrel;
    double squirrel_depth;
    Vec2 digit;
    Vec2 knife;
    std::vector<Scenery> scenery;
};

extern const Kitchen kitchen_1;
extern const Kitchen kitchen_2;
extern const Kitchen kitchen_3;

}  // namespace tt

#pragma once

#include "engine/base/geometry.h"

namespace tt {

// Free movement, applied every frame to an instance that is not on a path.
struct Motion {
    double speed = 0;  // units a frame
    double direction = 0;
    double friction = 0;  // speed lost each frame
    double gravity = 0;   // speed gained each frame towards `gravity_direction`
    double gravity_direction = 270;

    Vec2 velocity() const { return polar(speed, direction); }

    void set_velocity(Vec2 value) {
        speed = length(value);
        if (speed > 0) direction = direction_to({}, value);
    }

    // One frame's displacement.
    Vec2 advance() {
        if (friction != 0) speed = approach(speed, 0, friction);
        if (gravity != 0) set_velocity(velocity() + polar(gravity, gravity_direction));
        return speed == 0 ? Vec2{} : velocity();
    }
};

}  // namespace tt

#pragma once

#include "core/actor.h"

namespace tt {

// Between the room and the screen as the fitted view lays it out, whatever the camera does.
inline Vec2 on_screen(const Actor& actor, Vec2 room_point) {
    const Rect fitted = actor.fit().rect();
    const Rect& view = actor.game().view;
    return fitted.top_left() + (room_point - view.top_left()) * fitted.size() / view.size();
}

inline Vec2 in_room(const Actor& actor, Vec2 screen_point) {
    const Rect fitted = actor.fit().rect();
    const Rect& view = actor.game().view;
    return view.top_left() + (screen_point - fitted.top_left()) * view.size() / fitted.size();
}

// How much larger a unit of the screen is in the room.
inline Vec2 screen_zoom(const Actor& actor) { return actor.game().view.size() / actor.fit().rect().size(); }

}  // namespace tt

#pragma once

#include "core/actor.h"

namespace tt {

// The unseen box that the quest's touch areas, its exit and its tap area share: 128 units a side at scale 1, centred.
constexpr double quest_box_side = 128;

inline void give_quest_box(Actor& actor, Vec2 box_scale) {
    actor.set_sprite(actor.picture(Picture::touch_zone));
    actor.scale = box_scale * quest_box_side;
}

}  // namespace tt

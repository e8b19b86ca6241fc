#pragma once

#include "core/rooms.h"
#include "engine/base/colour.h"
#include "engine/base/geometry.h"

namespace tt {

// How large a card is shown, and where its play button or lock sits.
struct CardSize {
    double scale_max = 0.65;  // in the middle of the screen
    double scale_min = 0.25;  // at its edge
    Vec2 play_offset;
    double play_button_scale = 1;
    double art_scale = 1;  // of the icon's art, beside an ordinary card's
};

const CardSize& card_size(Room room);
bool is_movie_room(Room room);

// Cartoons and rides bring a border of their own.
bool draw_frame_over(Room room);
bool frame_on_top(Room room);
Colour frame_tint(int card_index);

}  // namespace tt

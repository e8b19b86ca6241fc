#pragma once

#include <array>
#include <string>
#include <vector>

#include "levels/arcade/common/scrolling_world.h"

namespace tt {

// Where the numbers jump: on pancakes in the kitchen, on pillows by the river, or on lids of cans.
struct JumpsTheme {
    enum class Kind { kitchen, river, cans };
    struct Layer {
        const char* image;
        const char* back_image;  // or none
        double width;
        double depth;
    };

    Kind kind;
    const char* key;  // of its pictures, and in the level's name
    std::array<const char*, 2> start_voices;
    Streamed ambient;
    Vec2 spot;                       // where the next item goes
    std::array<double, 2> placed_x;  // of the items that the numbers stand on at the start
    double bottom_margin;            // of a dragged item, from the view's bottom
    std::vector<Layer> layers;
};

const std::vector<JumpsTheme>& jumps_themes();

// A thing that stands in the world and scrolls by with it.
class Decoration : public Backdrop {
    OBJECT_TYPE(Decoration, Backdrop, "jumps_decoration");

    using Backdrop::Backdrop;
};

// The scenery that scrolls by with the items, which the theme scatters ahead.
void scatter_decoration(Actor& level, const JumpsTheme& theme);
// What the next item waits on, where it waits: a shelf, a stump or a can on a crate.
void prop_up_waiting_item(Actor& level, Vec2 at);
// When a number lands.
void play_landing_sound(const Actor& level, const JumpsTheme& theme);

}  // namespace tt

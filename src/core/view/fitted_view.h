#pragma once

#include "engine/base/geometry.h"

namespace tt {

class Game;
class Instance;

// Every screen is laid out for this area; a squarer window shows more above and below it.
constexpr double ref_width = 1024;
constexpr double ref_height = 512;
constexpr double max_height = 768;
constexpr Vec2 screen_centre{ref_width / 2, ref_height / 2};

constexpr Vec2 home_button_place{47, 47};
constexpr double corner_widget_depth = -100;  // the home button and the nuts indicator

// The result of the last fit. A camera moves the live view, `Game::view`, but not this.
struct FittedView {
    double game_width = ref_width;
    double game_height = ref_height;
    double view_x = 0;
    double view_y = 0;
    double view_x2 = ref_width;
    double view_y2 = ref_height;
    double display_w = ref_width;  // pixels
    double display_h = ref_height;

    Rect rect() const { return {view_x, view_y, view_x2, view_y2}; }
    Vec2 indicator_pos() const { return {900, 10 + view_y}; }
};

// Fits the view to the window, a portrait one as if it were turned on its side. Every room entry does this.
void setup_view(Game& game);
// The start room's fit takes the window as it stands.
void setup_view_start(Game& game);

// Moves an element that was laid out near the top or bottom of the reference area to the real edge.
void align_ui(Instance& element);

}  // namespace tt

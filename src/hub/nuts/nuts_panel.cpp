/*
 * Draws the shops' bar from the shop's own nut count at every draw, so a purchase shows here
 * without anyone reporting it.
 */
#include "hub/nuts/nuts_panel.h"

#include <algorithm>

#include "core/text/text.h"
#include "progress/shop.h"

namespace tt {
namespace {

constexpr Vec2 bar_place{512, 460};
constexpr Vec2 count_place{320, 460};
constexpr Vec2 first_nut_place{390, 456};
constexpr Vec2 nut_spacing{40, 0};
constexpr int most_nuts_shown = 8;

}  // namespace

void NutBar::on_draw(Canvas& canvas) {
    const int nuts = state<Shop>().nuts_count();
    canvas.draw(slot("spr_bar"), bar_place);
    canvas.draw(slot("spr_count_circle"), count_place);
    // With 3 nuts the row stands at x 390, 430 and 470; from 8 up only the number tells more.
    for (int nut = 0; nut < std::min(nuts, most_nuts_shown); ++nut) {
        canvas.draw(slot("spr_nut"), first_nut_place + nut_spacing * nut);
    }
    draw_text(game(), canvas, count_place, to_text(nuts), {.colour = text_brown});
}

}  // namespace tt

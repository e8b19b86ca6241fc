/*
 * Draws the backdrop and, in the language room while no language is set, a hint picture over it.
 */
#include "localisation/menu_back.h"

namespace tt {
namespace {

constexpr Vec2 hint_place{544, 64};

}  // namespace

void MenuBackdrop::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    if (room() == Room::languages && !settings().has_language())
        canvas.draw(picture(Picture::language_hint), hint_place);
}

}  // namespace tt

/*
 * Draws a label's own sprite and then a text picture that `render` made beforehand. A change of
 * text, size or style shows only after another `render`, while colours, scale and positions are
 * read at every draw.
 */
#include "core/text/text_drawer.h"

namespace tt {

void TextDrawer::render() {
    text_sprite = height > 0 ? fitted_text(game(), text, font_size, text_style, width, height)
                             : text_to_sprite(game(), text, font_size, text_style, width);
}

void TextDrawer::set_backing(OwnedSprite backing) {
    backing_ = std::move(backing);
    set_sprite(backing_);
}

void TextDrawer::on_room_start() {
    if (snap_to_view_edge) align_ui(*this);
}

void TextDrawer::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    const Look text_look{.scale = scale, .colour = text_color};
    if (draw_outline) {
        draw_outlined(canvas, text_sprite, position + text_pos, outline_color, text_look);
    } else {
        canvas.draw(text_sprite, position + text_pos, text_look);
    }
}

}  // namespace tt

#include "core/text/text_drawer.h"

namespace tt {

void text_drawer::render() {
    text_sprite = height > 0 ? textrender_fit(game(), text, font_size, text_style, width, height)
                             : _text_to_sprite(game(), text, font_size, text_style, width);
}

void text_drawer::set_backing(OwnedSprite backing) {
    backing_ = std::move(backing);
    safe_sprite_index(backing_);
}

void text_drawer::on_room_start() {
    if (auto_allign) align_ui(*this);
}

void text_drawer::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    const Look text_look{.scale = scale, .colour = text_color};
    if (draw_outline) {
        draw_outlined(canvas, text_sprite, position + text_pos, outline_color, text_look);
    } else {
        canvas.draw(text_sprite, position + text_pos, text_look);
    }
}

}  // namespace tt

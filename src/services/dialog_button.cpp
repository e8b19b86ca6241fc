/*
 * Draws a dialog's answer from two pictures and a caption that is made once, on creation, so a
 * later change of language does not reach a button already standing.
 */
#include "services/dialog_button.h"

#include "core/text/text.h"

namespace tt {
namespace {

constexpr double caption_size = 25;
constexpr Vec2 face_size{200, 58};  // within the rim
constexpr Colour pressed_colour{216, 131, 30};
constexpr Vec2 pressed_offset{0, 5};

}  // namespace

void DialogButton::on_create() {
    set_sprites(load_sprite("spr_dialog_button_up", "sd/menu_assets/rate/btn.png"),
                load_sprite("spr_dialog_button_down", "sd/menu_assets/rate/btn-push.png"));
    caption_ = fitted_text(game(), _all_text(phrase_, settings().language), caption_size, TextStyle::caption,
                           face_size.x, face_size.y);
}

void DialogButton::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    // Both tests are needed: a finger that slides off while still down brings the caption back up.
    if (held_down && finger_over) return canvas.draw(caption_, position + pressed_offset, {.colour = pressed_colour});
    canvas.draw(caption_, position, {.colour = dialog_text_colour});
}

}  // namespace tt

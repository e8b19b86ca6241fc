/*
 * Animates the tile that shows another game. From show() on, on_animation_end() leads it through
 * "show", "idle" and "hide", and the tile is visible and takes touches until "hide" has ended.
 * Then on_hidden() lets the derived class decide what follows.
 */
#include "services/promotion/promo_figure.h"

namespace tt {

void PromoFigure::on_create() {
    set_sprite(slot("spr_crosspromo"));
    animation_speed = 0;
    visible = touch_enabled = false;
}

void PromoFigure::set_icon(OwnedSprite picture) {
    if (!picture) return;
    icon_ = std::move(picture);
    // Its top left corner on the slot's pivot, where the skeleton's window begins.
    const double fit = icon_width / icon_->size().x;
    // A picture 560 wide gets 280 / 560 = 0.5 for both directions, so its proportions stay.
    attach(icon_slot, icon_, uniform(fit), icon_->origin() * fit);
}

void PromoFigure::show() {
    hide_due_ = false;
    play("show");
    play_sound(Streamed::promo_pops_up);
    animation_speed = 1;
    visible = touch_enabled = true;
}

void PromoFigure::hide_now() {
    hide_due_ = false;
    // Playing "hide" again from its start would put off on_hidden().
    if (animation() != "hide") play("hide");
}

void PromoFigure::on_animation_end() {
    const std::string& ended = animation();
    if (ended == "show") {
        play("idle");
    } else if (ended == "idle" && hide_due_) {
        hide_now();
    } else if (ended == "hide") {
        hold_last_frame();
        animation_speed = 0;
        visible = touch_enabled = false;
        on_hidden();
    }
}

void PromoFigure::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    if (game().developer_aids()) draw_outline_box(canvas);
}

}  // namespace tt

/*
 * Asks whether to buy the transport of one icon, over a blocker that covers the garage. Agreeing,
 * declining and tapping the blocker all end in close(), which starts the fade; once it is over,
 * on_update() calls remove(), and the garage's hints start again.
 */
#include "levels/ride/ride/purchase.h"

#include <algorithm>

namespace tt {
namespace {

constexpr double dialog_depth = -200;
constexpr double dialog_scale = 1.5;
constexpr double button_scale = 0.5 * dialog_scale;
constexpr double buttons_above_bottom = 20;
constexpr double fade_per_frame = 0.1;

}  // namespace

void PurchaseDialog::on_create() {
    depth = dialog_depth;
    set_sprite(garage_->load_picture("transport/bought_" + std::string(icon_->transport().name) + ".png"));
    scale = uniform(dialog_scale);
    alpha = 0;
    blocker_ = create<TapBlocker>(screen_centre, depth + 1);
    // A tap beside the dialog closes it without reporting a decline. The blocker lies one step
    // behind the dialog and the buttons one step in front.
    blocker_->on_click = then(&PurchaseDialog::close);

    // Two cells side by side, the buttons in their middles just above the picture's bottom edge.
    const Rect area = box().value_or(Rect::at(position, {}));
    const double button_y = area.bottom - buttons_above_bottom;
    // In a picture reaching from 300 to 700 the buttons stand at x 400 and 600.
    ok_ = create<PurchaseButton>({area.left + area.width() / 4, button_y}, depth - 1,
                                 garage_->load_picture("sd/rm_hub_assets/ok.png"));
    cancel_ = create<PurchaseButton>({area.left + area.width() * 3 / 4, button_y}, depth - 1,
                                     garage_->load_picture("sd/rm_hub_assets/cancel.png"));
    ok_->when_clicked = then(&PurchaseDialog::agree);
    cancel_->when_clicked = then(&PurchaseDialog::decline);
    cancel_->clicks_aloud = true;

    garage_->stop_hints();
    idle_hint_timer.start(help_timer);
}

void PurchaseDialog::on_update() {
    alpha = std::clamp(alpha + (closing_ ? -fade_per_frame : fade_per_frame), 0.0, 1.0);
    for (const auto& button : {ok_, cancel_}) {
        if (button) button->alpha = alpha;
    }
    // Removal waits for the fade to finish, so the buttons vanish together with the picture.
    if (closing_ && at_most(alpha, 0)) remove();
}

void PurchaseDialog::on_idle() {
    if (closing_ || !ok_) return;
    show_tap_hand(ok_->position);
    idle_hint_timer.start(help_timer);
}

void PurchaseDialog::agree() {
    if (closing_) return;
    if (icon_) icon_->buy();
    garage_->report("choice_menu", "purchase_success");
    close();
}

void PurchaseDialog::decline() {
    if (closing_) return;
    garage_->report_purchase_decline();
    close();
}

void PurchaseDialog::close() {
    if (closing_) return;
    // Set first thing, so a second tap during the fade can neither buy nor report again.
    closing_ = true;
    stop_hints();
    garage_->stop_hints();
    for (const auto& button : {ok_, cancel_}) {
        if (button) button->touch_enabled = false;
    }
    touch_enabled = false;
    if (blocker_) {
        blocker_->on_click = {};
        blocker_->fade = true;
        blocker_->fade_per_frame = fade_per_frame;
    }
}

void PurchaseDialog::remove() {
    ok_.destroy();
    cancel_.destroy();
    blocker_.destroy();
    destroy();
    garage_->arm_hint();
}

void PurchaseButton::on_create() {
    set_sprite(picture_);
    scale = uniform(button_scale);
    snap_to_view_edge = false;
    alpha = 0;
}

}  // namespace tt

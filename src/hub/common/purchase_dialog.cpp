/*
 * Shows the item on offer over a dimmed screen and carries the answer back. The dialog makes its
 * own blocker and two buttons; a button passes its answer to choose(), while the blocker and the
 * back key go straight to close(). Closing only starts a fade, which the dialog and its buttons
 * each run for themselves, and once the dialog's alpha reaches 0 it clears away its parts and
 * itself.
 */
#include "hub/common/purchase_dialog.h"

#include "hub/common/fading.h"
#include "hub/common/shop_watchers.h"

namespace tt {
namespace {

constexpr double dialog_scale = 0.7;
constexpr double button_spread = 63;          // from the middle, at full view
constexpr double middle_variant_drop = 25.4;  // in frame units
constexpr double cafe_y = 190;
constexpr double showroom_y = 256;

}  // namespace

Ref<ShopPurchaseDialog> open_purchase_dialog(Game& game, Vec2 at, PurchaseOffer offer) {
    // One dialog at a time, and one still fading out counts: the caller then gets an empty Ref and
    // its offer is dropped.
    if (game.exists<ShopPurchaseDialog>()) return {};
    return game.create<ShopPurchaseDialog>(at, ShopPurchaseDialog::own_depth, std::move(offer));
}

void ShopPurchaseDialog::on_create() {
    track_back_key = true;
    alpha = 0;
    set_sprite(offer_.frame);
    blocker_ = create<TapBlocker>(screen_centre, own_depth + 1);
    blocker_->on_click = then(&ShopPurchaseDialog::close);
    lay_out();
}

// Where the view stands when it opens: the hub's camera may be zoomed on a piece.
void ShopPurchaseDialog::lay_out() {
    const Rect view = game().view;
    // A camera zoomed in to half of `ref_width` gives 0.5, so a frame with `frame_scale` 1 is
    // drawn at 0.35 and looks as large as 0.7 does at full view.
    const double view_scale = view.width() / ref_width;
    scale = uniform(view_scale * dialog_scale * offer_.frame_scale);
    const double half_height = size().y / 2;
    position.x = view.centre().x;
    switch (room()) {
        case Room::cafe: position.y = cafe_y; break;
        case Room::showroom: position.y = showroom_y; break;
        case Room::hub:
            position.y = view.top + half_height + (offer_.variant == 2 ? middle_variant_drop * scale.y : 0);
            break;
        default: break;
    }
    // The buttons take the view's scale but not `frame_scale`, so a larger frame moves them down
    // and not apart.
    const double spread = button_spread * view_scale;
    const double buttons_y = position.y + half_height;
    ok_ = create<ShopPurchaseButton>({position.x - spread, buttons_y}, own_depth - 1, Ref<ShopPurchaseDialog>(this),
                                     true);
    cancel_ = create<ShopPurchaseButton>({position.x + spread, buttons_y}, own_depth - 1, Ref<ShopPurchaseDialog>(this),
                                         false);
    for (const auto& button : {ok_, cancel_}) button->scale = uniform(view_scale * dialog_scale);
}

void ShopPurchaseDialog::on_update() {
    if (fade_step(*this, closing_)) gone();
}

void ShopPurchaseDialog::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    const Vec2 item_place = position + Vec2{0, offer_.item_drop * scale.y};
    const Look item_look{0, scale * offer_.item_scale, angle, white, alpha};
    for (const SpriteRef& picture : {offer_.plate, offer_.item}) {
        if (picture) canvas.draw(picture, item_place, item_look);
    }
    draw_outline_box(canvas);
}

void ShopPurchaseDialog::on_back_key() {
    bool held = false;
    each<ShopTutorial>([&](const ShopTutorial& tutorial) { held = held || tutorial.holds_back_key(); });
    if (!held) close();
}

void ShopPurchaseDialog::choose(bool ok) {
    // A click that comes during the fade-out must not buy a second time.
    if (closing_) return;
    // The opener's callback runs before close() tells the watchers, so they hear of the closing
    // only after the purchase.
    if (ok) offer_.on_ok();
    close();
}

void ShopPurchaseDialog::close() {
    // The back key, the blocker and both buttons can all lead here; only the first call gets past,
    // so the watchers hear of one closing once.
    if (std::exchange(closing_, true)) return;
    touch_enabled = false;
    for (const auto& button : {ok_, cancel_}) {
        if (button) button->leaving = true;
    }
    if (blocker_) blocker_->fade = true;
    stop_hints();
    for (const auto& watcher : all<PurchaseWatcher>()) {
        if (watcher) watcher->on_purchase_dialog_closed();
    }
}

void ShopPurchaseDialog::gone() {
    ok_.destroy();
    cancel_.destroy();
    blocker_.destroy();
    destroy();
}

void ShopPurchaseButton::on_create() {
    snap_to_view_edge = false;
    const char* name = ok ? "ok" : "cancel";
    set_sprites(load_sprite(std::string("spr_dlg_") + name, std::string("sd/rm_hub_assets/") + name + ".png"),
                load_sprite(std::string("spr_dlg_") + name + "_pressed",
                            std::string("sd/rm_hub_assets/") + name + "_pressed.png"));
}

void ShopPurchaseButton::on_update() {
    PictureButton::on_update();
    if (fade_step(*this, leaving)) destroy();
}

void ShopPurchaseButton::on_click() {
    if (!leaving && fully_shown(*this) && dialog_) dialog_->choose(ok);
}

}  // namespace tt

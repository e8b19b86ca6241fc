#pragma once

#include "core/buttons/buttons.h"
#include "core/overlays/tap_blocker.h"

namespace tt {

// What an opener shows and is told. It has checked that the child can pay.
struct PurchaseOffer {
    SpriteRef frame;
    SpriteRef item;
    SpriteRef plate;  // under the item
    double item_scale = 1;
    double item_drop = 0;  // downwards, in the frame's own units
    double frame_scale = 1;
    int variant = -1;  // of a furniture frame; the middle one stands lower, and so does its dialog
    Callback on_ok;
};

class ShopPurchaseButton;

// Confirms a purchase: the thing in a frame, OK and Cancel, over a dimmed screen. A tap beside it or the back key
// cancels. It knows nothing of prices.
class ShopPurchaseDialog : public Touchable {
    OBJECT_TYPE(ShopPurchaseDialog, Touchable, "hub_dlg_main");

    static constexpr double own_depth = -200;

    explicit ShopPurchaseDialog(PurchaseOffer offer) : offer_(std::move(offer)) {}
    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void on_back_key() override;
    bool awaits_touch() const override { return false; }

    // Starts the fade-out; everyone who listens hears of it.
    void close();
    void choose(bool ok);

    Ref<ShopPurchaseButton> ok_button() const { return ok_; }
    Ref<ShopPurchaseButton> cancel_button() const { return cancel_; }
    Ref<TapBlocker> blocker() const { return blocker_; }
    bool closing() const { return closing_; }
    double frame_scale() const { return scale.x; }

private:
    void lay_out();
    void gone();

    PurchaseOffer offer_;
    Ref<TapBlocker> blocker_;
    Ref<ShopPurchaseButton> ok_;
    Ref<ShopPurchaseButton> cancel_;
    bool closing_ = false;
};

// OK or Cancel. It takes a click only while it is fully shown.
class ShopPurchaseButton : public PictureButton {
    OBJECT_TYPE(ShopPurchaseButton, PictureButton, "hub_dlg_btn");

    ShopPurchaseButton(Ref<ShopPurchaseDialog> dialog, bool ok) : ok(ok), dialog_(std::move(dialog)) { alpha = 0; }
    void on_create() override;
    void on_update() override;
    void on_click() override;

    const bool ok;
    bool leaving = false;

private:
    Ref<ShopPurchaseDialog> dialog_;
};

// Opens it over the room, unless one is open already.
Ref<ShopPurchaseDialog> open_purchase_dialog(Game& game, Vec2 at, PurchaseOffer offer);

}  // namespace tt

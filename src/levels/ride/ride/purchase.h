/*
 * Declares the dialog that puts a purchase to the player and the picture button used for its two
 * answers. The dialog takes the garage and the chosen icon at construction, and the back key
 * leaves by the same close() as other callers.
 */
#pragma once

#include "core/buttons/buttons.h"
#include "core/overlays/dialog.h"
#include "levels/ride/ride/carousel.h"

namespace tt {

class PurchaseButton;

// Asks whether to buy the centred transport: its picture with "ok" and "cancel". It fades in and out.
class PurchaseDialog : public Popup {
    OBJECT_TYPE(PurchaseDialog, Popup, "platformer_garage_dlg_main");

public:
    PurchaseDialog(Ref<Garage> garage, Ref<TransportIcon> icon)
        : Popup(Kind::dialog), garage_(std::move(garage)), icon_(std::move(icon)) {}
    void on_create() override;
    void on_update() override;
    void on_idle() override;
    void on_back_key() override { close(); }

    void close();
    bool closing() const { return closing_; }

private:
    void agree();
    void decline();
    void remove();

    Ref<Garage> garage_;
    Ref<TransportIcon> icon_;
    Ref<PurchaseButton> ok_;
    Ref<PurchaseButton> cancel_;
    Ref<TapBlocker> blocker_;
    // Readable from outside through closing(), so that other code can tell a dialog on its way out
    // from an open one.
    bool closing_ = false;
};

class PurchaseButton : public SqueezeButton {
    OBJECT_TYPE(PurchaseButton, SqueezeButton, "platformer_garage_dlg_btn");

public:
    explicit PurchaseButton(SpriteRef picture) : picture_(std::move(picture)) {}
    void on_create() override;

private:
    SpriteRef picture_;
};

}  // namespace tt

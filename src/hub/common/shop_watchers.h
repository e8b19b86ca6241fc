#pragma once

#include <string_view>

#include "core/actor.h"
#include "engine/game.h"

namespace tt {

// What the shops' controllers and tutorials hear of the purchase dialog.
class PurchaseWatcher : public Actor {
    OBJECT_TYPE(PurchaseWatcher, Actor);

    // Closed, whether bought or not.
    virtual void on_purchase_dialog_closed() {}
};

// The controller of a shop room: its hint comes again once the purchase dialog has closed.
class ShopControl : public PurchaseWatcher {
    OBJECT_TYPE(ShopControl, PurchaseWatcher);

    void on_purchase_dialog_closed() override { rearm_hint(); }
    // Only developers have a keyboard.
    void on_key(std::string_view key) override {
        if (key == "space") game().rooms.restart();
    }

    virtual void rearm_hint() { idle_hint_timer.start(help_timer); }
};

// A guided first visit to a shop. While one exists, the shops' close buttons ignore the back key.
class ShopTutorial : public PurchaseWatcher {
    OBJECT_TYPE(ShopTutorial, PurchaseWatcher);

    // The close button of a shop room asks first; true keeps the child in the shop.
    virtual bool take_close_press() { return false; }
    // True leaves an open purchase dialog deaf to the back key.
    virtual bool holds_back_key() const { return false; }
    // The hub's cafe button has been pressed.
    virtual void on_cafe_chosen() {}
};

}  // namespace tt

#pragma once

#include "core/overlays/dialog.h"

namespace tt {

class Backdrop;

// Invites the child from the menu into the squirrel's home: a framed picture grows in over a dimmed menu, with the
// menu's hub button lit in front of the veil. Either accepts; a tap elsewhere or the back key lets it go.
class ShopInvitation : public Popup {
    OBJECT_TYPE(ShopInvitation, Popup, "shop_invite_actor");

    ShopInvitation() : Popup(Kind::shop_invite) {}
    void on_create() override;
    void on_update() override;
    void on_idle() override;
    void on_press() override {}
    void on_release() override { accept(); }
    void on_back_key() override { close(); }

    void accept();
    void close();

private:
    void grow();
    void shrink();

    Ref<Instance> hub_button_;
    double hub_button_depth_ = 0;
    Ref<Backdrop> shine_;
    Ref<TapBlocker> blocker_;
    bool growing_ = true;
    bool leaving_ = false;
};

// Opens it over the menu; the menu has decided that one is due.
void invite_to_shops(Game& game);

}  // namespace tt
